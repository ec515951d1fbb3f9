#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Error.h"
#include "core/model/GroundMotion.h"

namespace kelvo {
namespace {

std::string WriteRecord(const std::string& name, const std::string& text)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(GroundMotion, ValuesAnyNumberALineAsTheSolverReadsThem)
{
    const std::string path =
        WriteRecord("kelvo-gm-values.txt", "0.0 0.5\r\n-1.25\n\n\t2.5e-1  0\n");
    EXPECT_EQ(ReadGroundMotion(path), (std::vector<double>{0, 0.5, -1.25, 0.25, 0}));
    EXPECT_TRUE(ReadGroundMotion(WriteRecord("kelvo-gm-empty.txt", "")).empty());
    std::filesystem::remove(path);
}

TEST(GroundMotion, AWordNamesTheFileAndLine)
{
    const std::string path = WriteRecord("kelvo-gm-word.txt", "0.1 0.2\n0.3\n0.4 zwei 0.5\n");
    try {
        ReadGroundMotion(path);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), path + ":3: 'zwei' is not a valid floating point value");
    }
    std::filesystem::remove(path);
    EXPECT_THROW(ReadGroundMotion(path), Error);  // gone
}

TEST(GroundMotion, GmxBesideTheModelOrThePathAsGiven)
{
    Settings s;
    EXPECT_EQ(GroundMotionPath(s, "/data/house.s2k"), "/data/GMX.txt");
    EXPECT_EQ(GroundMotionPath(s, ""), "");
    s.GmFile = "/records/kobe.txt";
    EXPECT_EQ(GroundMotionPath(s, "/data/house.s2k"), "/records/kobe.txt");
}

}  // namespace
}  // namespace kelvo
