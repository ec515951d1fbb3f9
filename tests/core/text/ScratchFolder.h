#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace kelvo {

// Each test runs in a folder of its own: ctest runs them side by side.
class ScratchFolder : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelvo-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // Everything in the folder but `keep`: temporary files left behind.
    long Others(const std::string& keep) const
    {
        long n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            n += entry.path().filename() != keep;
        return n;
    }
};

}  // namespace kelvo
