#pragma once
// A fresh folder made the working folder for one test, as the game runs in its working folder
// and writes its record there; leave() goes back and removes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include "support/temp_path.h"

struct ScratchFolder {
    std::string path;
    char previous[4096] = {};

    void enter(const char* stem) {
        path = makeTempFolder((std::string(stem) + ".").c_str());
        ASSERT_FALSE(path.empty());
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(path.c_str()), 0);
    }
    void leave() {
        EXPECT_EQ(chdir(previous), 0);
        std::system(("rm -rf '" + path + "'").c_str());
    }
};
