/*
 * Turns the text of an engines file into engine configurations and a list of complaints.
 * parseEnginesFile cuts the text into lines, skips those that say nothing and gives each other
 * line to parseLine, which splits it into fields, words and options and returns a reason when it
 * refuses it. One bad line doesn't stop the reading; only a text over the size limit is refused
 * whole.
 */
#include "engine_player/engines_file.h"

namespace {
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Empty parts are kept, so n separators always give n + 1 parts: "a;;b" gives "a", "" and "b", and
// an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(trimmed(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The program's words; false on a quote left open.
bool splitWords(const std::string& text, std::vector<std::string>& words) {
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // A quote alone begins a word, so "" yields an empty argument. Quotes may also stand
            // inside a word: a"b c"d becomes the single word ab cd.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return false;
    if (inWord) words.push_back(word);
    return true;
}

// Where char is signed, bytes from 0x80 up are negative and caught by the first comparison; where
// it is unsigned, by the second.
bool printable(const std::string& line) {
    for (char c : line)
        if (c != '\t' && (c < 0x20 || c >= 0x7f)) return false;
    return true;
}

// One engine line; an empty reason when it is good.
std::string parseLine(const std::string& line, EngineConfig& engine) {
    if (line.size() > maxEngineLine) return "longer than " + std::to_string(maxEngineLine) + " characters";
    if (!printable(line)) return "control or non-ASCII characters";
    // Fields are split before quotes are looked at, so a '|' inside quotes still ends the field.
    const std::vector<std::string> fields = split(line, '|');
    if (fields.size() < 2 || fields.size() > 3) return "not \"name | program | options\"";
    engine.name = fields[0];
    if (engine.name.empty()) return "no name";
    if (engine.name.size() > maxEngineName) return "a name longer than " + std::to_string(maxEngineName) + " characters";
    if (!splitWords(fields[1], engine.command)) return "a quote left open";
    if (engine.command.empty()) return "no program";
    if (engine.command.size() > maxEngineWords) return "more than " + std::to_string(maxEngineWords) + " words";
    if (fields.size() == 3 && !fields[2].empty()) {
        for (const std::string& option : split(fields[2], ';')) {
            // Lets a trailing ';' or a doubled one pass without complaint.
            if (option.empty()) continue;
            // The first '=' parts name from value, so "Path=a=b" gives the value "a=b". The value
            // may be empty, the name may not.
            const size_t equals = option.find('=');
            if (equals == std::string::npos) return "an option without '=': " + option;
            const std::string name = trimmed(option.substr(0, equals));
            if (name.empty()) return "an option without a name";
            engine.options.emplace_back(name, trimmed(option.substr(equals + 1)));
        }
        if (engine.options.size() > maxEngineOptions) return "more than " + std::to_string(maxEngineOptions) + " options";
    }
    return "";
}
}  // namespace

EnginesFile parseEnginesFile(const std::string& text) {
    EnginesFile file;
    if (text.size() > maxEnginesFileBytes) {
        file.problems.push_back("larger than " + std::to_string(maxEnginesFileBytes) + " bytes: none of it is read");
        return file;
    }
    size_t start = 0;
    // number counts blank and comment lines too, so the reported number matches what an editor
    // shows.
    for (int number = 1; start < text.size(); ++number) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        // Files with Windows line ends leave a '\r' here, which printable would otherwise refuse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        // Only accepted engines count towards the limit. Once it is reached, each further line
        // with content is reported without being parsed.
        if (file.engines.size() == maxEngines) {
            file.problems.push_back("line " + std::to_string(number) + ": more than " + std::to_string(maxEngines) +
                                    " engines");
            continue;
        }
        // Made afresh for each line, because parseLine fills it as it goes and leaves it half
        // filled when it refuses.
        EngineConfig engine;
        const std::string reason = parseLine(content, engine);
        if (reason.empty())
            file.engines.push_back(engine);
        else
            file.problems.push_back("line " + std::to_string(number) + ": " + reason);
    }
    return file;
}
