#!/usr/bin/env python3
"""engine_match.py: orvane-engine against other UCI engines, for its strength. Not a test.

    python3 bench/engine_match.py [--engine build/src/uci/orvane-engine] [--skills 1,2,3,4,5,6]
        [--opponents elo:1350,elo:1600,elo:2000,skill:0,...] [--games 12] [--tc 10+0.1]
        [--concurrency 2] [--pgn match.pgn] [--calibrate elo:1350]

Every Skill of orvane-engine plays every opponent: --games games a pairing (pairs of games
from the same opening, colours swapped), at the time control --tc (seconds per game plus an
increment a move). An opponent is Debian's stockfish limited by UCI_LimitStrength/UCI_Elo
("elo:N", N >= 1350) or by its Skill Level ("skill:N", 0..20), or orvane-engine itself at
another Skill ("orvane:N", to chain the levels too weak for any stockfish). With --calibrate, each
skill:N opponent also plays the named elo: opponent, so that its own Elo is estimated and the
Elo of the Skills it met follows from it.

A game ends only by the rules, as this runner judges them with a stockfish of its own as the
referee of the moves: mate, stalemate, threefold repetition, the fifty-move rule, a lack of
mating material (king against king, king and one minor piece against king, kings and
bishops all on squares of one colour), an illegal or missing move (lost), or a flag fall
(lost). Games are written as PGN; the score and the Elo difference with its 95 % margin are
printed per pairing.
"""
import argparse
import concurrent.futures
import math
import os
import queue
import subprocess
import sys
import threading
import time

STOCKFISH = "/usr/games/stockfish"

# Short, varied openings (both colours play each one).
OPENINGS = [
    "e2e4 e7e5 g1f3 b8c6", "e2e4 c7c5 g1f3 d7d6", "d2d4 d7d5 c2c4 e7e6", "d2d4 g8f6 c2c4 g7g6",
    "e2e4 e7e6 d2d4 d7d5", "e2e4 c7c6 d2d4 d7d5", "c2c4 e7e5 b1c3 g8f6", "g1f3 d7d5 g2g3 g8f6",
    "e2e4 d7d5 e4d5 d8d5", "d2d4 f7f5 g2g3 g8f6", "e2e4 e7e5 f1c4 g8f6", "d2d4 d7d5 c1f4 c7c5",
    "e2e4 g7g6 d2d4 f8g7", "b2b3 e7e5 c1b2 b8c6", "e2e4 e7e5 g1f3 g8f6", "d2d4 g8f6 g1f3 e7e6",
]


class Engine:
    """A UCI engine behind pipes; lines are read on a thread so that a silent engine can be
    timed out."""

    def __init__(self, command, options):
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.name = command[0]
        self.send("uci")
        for line in self.until("uciok", 10):
            if line.startswith("id name "):
                self.name = line[8:]
        for name, value in options:
            self.send(f"setoption name {name} value {value}")
        self.ready()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\r\n"))
        self.lines.put(None)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def until(self, prefix, seconds):
        """The lines up to and including the first that starts with prefix; raises TimeoutError."""
        got, end = [], time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            try:
                line = self.lines.get(timeout=max(left, 0.001))
            except queue.Empty:
                raise TimeoutError(prefix)
            if line is None:
                raise EOFError(prefix)
            got.append(line)
            if line.startswith(prefix):
                return got

    def ready(self):
        self.send("isready")
        self.until("readyok", 30)

    def close(self):
        try:
            self.send("quit")
            self.proc.wait(timeout=5)
        except Exception:
            self.proc.kill()
            self.proc.wait()


class Referee:
    """The rules, asked of a stockfish that only lists moves and shows positions."""

    def __init__(self):
        self.engine = Engine([STOCKFISH], [])

    def look(self, start_fen, moves):
        """(fen, in check, legal moves) of the position after moves."""
        where = f"position fen {start_fen}" if start_fen else "position startpos"
        self.engine.send(where + (" moves " + " ".join(moves) if moves else ""))
        self.engine.send("d")
        fen, checkers = "", ""
        for line in self.engine.until("Checkers:", 10):
            if line.startswith("Fen: "):
                fen = line[5:]
        checkers = line[len("Checkers:"):].strip()
        self.engine.send("go perft 1")
        legal = [l.split(":")[0] for l in self.engine.until("Nodes searched", 10) if ":" in l and "Nodes" not in l]
        return fen, bool(checkers), set(legal)


def board_of(fen):
    rows, board = fen.split()[0].split("/"), {}
    for r, row in enumerate(rows):
        f = 0
        for c in row:
            if c.isdigit():
                f += int(c)
            else:
                board["abcdefgh"[f] + str(8 - r)] = c
                f += 1
    return board


def insufficient(fen):
    pieces = {sq: p for sq, p in board_of(fen).items() if p not in "Kk"}
    if not pieces:
        return True
    if len(pieces) == 1 and list(pieces.values())[0] in "NBnb":
        return True
    if all(p in "Bb" for p in pieces.values()):
        colours = {("abcdefgh".index(sq[0]) + int(sq[1])) % 2 for sq in pieces}
        return len(colours) == 1
    return False


def san(fen, move, legal, gives_check, mates):
    board = board_of(fen)
    frm, to, promo = move[:2], move[2:4], move[4:]
    piece = board.get(frm, "?")
    kind = piece.upper()
    capture = to in board or (kind == "P" and frm[0] != to[0])
    if kind == "K" and abs("abcdefgh".index(frm[0]) - "abcdefgh".index(to[0])) == 2:
        text = "O-O" if to[0] == "g" else "O-O-O"
    elif kind == "P":
        text = (frm[0] + "x" if capture else "") + to + ("=" + promo.upper() if promo else "")
    else:
        rivals = [m for m in legal if m[2:4] == to and m[:2] != frm and board.get(m[:2]) == piece]
        disambiguation = ""
        if rivals:
            if all(m[0] != frm[0] for m in rivals):
                disambiguation = frm[0]
            elif all(m[1] != frm[1] for m in rivals):
                disambiguation = frm[1]
            else:
                disambiguation = frm
        text = kind + disambiguation + ("x" if capture else "") + to
    return text + ("#" if mates else "+" if gives_check else "")


def play_game(white_setup, black_setup, opening, tc, round_no):
    """One game; returns (result, reason, pgn text, white name, black name)."""
    base, inc = tc
    referee = Referee()
    white = Engine(*white_setup)
    black = Engine(*black_setup)
    moves, sans = opening.split(), []
    # The opening's own moves, written out.
    for i in range(len(moves)):
        fen, _, legal = referee.look(None, moves[:i])
        nfen, check, nlegal = referee.look(None, moves[:i + 1])
        sans.append(san(fen, moves[i], legal, check, check and not nlegal))
    clocks = [base, base]
    seen = {}
    result, reason = "*", ""
    for engine in (white, black):
        engine.send("ucinewgame")
        engine.ready()
    while True:
        fen, check, legal = referee.look(None, moves)
        key = " ".join(fen.split()[:4])
        seen[key] = seen.get(key, 0) + 1
        side = 0 if fen.split()[1] == "w" else 1
        if not legal:
            result, reason = (("0-1" if side == 0 else "1-0"), "mate") if check else ("1/2-1/2", "stalemate")
            break
        if seen[key] >= 3:
            result, reason = "1/2-1/2", "threefold repetition"
            break
        if int(fen.split()[4]) >= 100:
            result, reason = "1/2-1/2", "fifty-move rule"
            break
        if insufficient(fen):
            result, reason = "1/2-1/2", "insufficient material"
            break
        engine = white if side == 0 else black
        engine.send("position startpos moves " + " ".join(moves))
        engine.send(f"go wtime {int(clocks[0] * 1000)} btime {int(clocks[1] * 1000)} "
                    f"winc {int(inc * 1000)} binc {int(inc * 1000)}")
        start = time.monotonic()
        try:
            answer = engine.until("bestmove", clocks[side] + 1.0)[-1].split()
        except (TimeoutError, EOFError):
            answer = []
        clocks[side] -= time.monotonic() - start
        loser = ("0-1" if side == 0 else "1-0")
        if clocks[side] < 0:
            result, reason = loser, "time forfeit"
            break
        clocks[side] += inc
        move = answer[1] if len(answer) > 1 else ""
        if move not in legal:
            result, reason = loser, f"illegal move {move or '(none)'}"
            break
        nfen, ncheck, nlegal = referee.look(None, moves + [move])
        sans.append(san(fen, move, legal, ncheck, ncheck and not nlegal))
        moves.append(move)
    names = (white.name, black.name)
    for e in (white, black, referee.engine):
        e.close()
    body = ""
    for i, s in enumerate(sans):
        body += (f"{i // 2 + 1}. " if i % 2 == 0 else "") + s + " "
    pgn = (f'[Event "engine_match"]\n[Site "?"]\n[Date "{time.strftime("%Y.%m.%d")}"]\n[Round "{round_no}"]\n'
           f'[White "{names[0]}"]\n[Black "{names[1]}"]\n[Result "{result}"]\n'
           f'[TimeControl "{base:g}+{inc:g}"]\n[Termination "{reason}"]\n\n{body.strip()} {result}\n\n')
    return result, reason, pgn, names


def elo_of(score):
    score = min(max(score, 1e-3), 1 - 1e-3)
    return -400 * math.log10(1 / score - 1)


def summary(points):
    """Score, Elo difference and its 95 % margin from per-game points (1, 0.5, 0)."""
    n = len(points)
    s = sum(points) / n
    if s in (0.0, 1.0):
        return s, None, None  # no finite estimate from a clean sweep
    sd = math.sqrt(sum((p - s) ** 2 for p in points) / n) / math.sqrt(n)
    low, high = elo_of(s - 1.96 * sd), elo_of(s + 1.96 * sd)
    return s, elo_of(s), (high - low) / 2


def opponent_setup(text, engine):
    kind, value = text.split(":")
    if kind == "orvane":
        return ([engine], [("Skill", value)]), f"orvane-engine Skill {value}"
    if kind == "elo":
        return ([STOCKFISH], [("UCI_LimitStrength", "true"), ("UCI_Elo", value)]), f"stockfish UCI_Elo {value}"
    return ([STOCKFISH], [("Skill Level", value)]), f"stockfish Skill Level {value}"


def run_pairing(label_a, setup_a, label_b, setup_b, games, tc, pool, pgn_out):
    jobs = []
    for g in range(games):
        opening = OPENINGS[(g // 2) % len(OPENINGS)]
        a_white = g % 2 == 0
        w, b = (setup_a, setup_b) if a_white else (setup_b, setup_a)
        jobs.append((a_white, pool.submit(play_game, w, b, opening, tc, g + 1)))
    points, reasons = [], {}
    for a_white, job in jobs:
        result, reason, pgn, _ = job.result()
        pgn_out.write(pgn)
        pgn_out.flush()
        white_points = {"1-0": 1.0, "0-1": 0.0, "1/2-1/2": 0.5}[result]
        points.append(white_points if a_white else 1 - white_points)
        reasons[reason.split(" move")[0]] = reasons.get(reason.split(" move")[0], 0) + 1
    s, elo, margin = summary(points)
    wins, draws = points.count(1.0), points.count(0.5)
    elo_text = f"Elo {elo:+.0f} +/- {margin:.0f}" if elo is not None else ("Elo below" if s == 0 else "Elo above") + " any estimate"
    print(f"{label_a:>24} vs {label_b:<28} +{wins} ={draws} -{len(points) - wins - draws}  "
          f"score {s:.3f}  {elo_text}   ({', '.join(f'{k} {v}' for k, v in sorted(reasons.items()))})",
          flush=True)
    return elo, margin


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--engine", default=os.path.join(here, "..", "build", "src", "uci", "orvane-engine"))
    ap.add_argument("--skills", default="1,2,3,4,5,6")
    ap.add_argument("--opponents", default="elo:1350,elo:1600,elo:2000")
    ap.add_argument("--games", type=int, default=12)
    ap.add_argument("--tc", default="10+0.1")
    ap.add_argument("--concurrency", type=int, default=2)
    ap.add_argument("--pgn", default="engine_match.pgn")
    ap.add_argument("--calibrate", default="")
    args = ap.parse_args()
    base, inc = (float(x) for x in args.tc.split("+"))
    if not os.access(STOCKFISH, os.X_OK):
        sys.exit(f"{STOCKFISH} is missing (bash scripts/deps.sh installs it)")
    known = {}
    with open(args.pgn, "w") as pgn_out, concurrent.futures.ThreadPoolExecutor(args.concurrency) as pool:
        print(f"{args.games} games a pairing at {args.tc} s; games in {args.pgn}", flush=True)
        opponents = [o for o in args.opponents.split(",") if o]
        for o in opponents:
            if o.startswith("elo:"):
                known[o] = float(o.split(":")[1])
        if args.calibrate:
            anchor_setup, anchor_label = opponent_setup(args.calibrate, args.engine)
            for o in opponents:
                if o.startswith("skill:"):
                    setup, label = opponent_setup(o, args.engine)
                    elo, _ = run_pairing(label, setup, anchor_label, anchor_setup, args.games, (base, inc), pool, pgn_out)
                    if elo is not None:
                        known[o] = float(args.calibrate.split(":")[1]) + elo
        for skill in args.skills.split(","):
            me = ([args.engine], [("Skill", skill)])
            estimates = []
            for o in opponents:
                setup, label = opponent_setup(o, args.engine)
                elo, margin = run_pairing(f"orvane-engine Skill {skill}", me, label, setup, args.games, (base, inc),
                                          pool, pgn_out)
                if o in known and elo is not None:
                    estimates.append(known[o] + elo)
            if estimates:
                print(f"{'':>24} Skill {skill}: about {sum(estimates) / len(estimates):.0f} on stockfish's UCI_Elo scale",
                      flush=True)


if __name__ == "__main__":
    main()
