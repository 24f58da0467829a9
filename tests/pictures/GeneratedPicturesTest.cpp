#include "PictureFiles.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed again with its contents.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::mt19937_64 random(std::random_device{}() ^
                               static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));
        do {
            path_ = fs::temp_directory_path() / ("tanktoy-pictures-" + std::to_string(random()));
        } while (!fs::create_directory(path_));
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(PictureGenerator, CommittedPicturesAreItsOutput) {
    const TemporaryFolder folder;
    const std::string command =
        std::string("\"") + GENERATE_PICTURES + "\" \"" + folder.path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const std::string name : {"gt1", "gt2", "gt3", "gt4", "gbull"}) {
        const auto generated = readBytes(folder.path() / (name + ".bmp"));
        ASSERT_FALSE(generated.empty()) << name;
        EXPECT_EQ(generated, readBytes(committedPicture(name))) << name;
    }
}

} // namespace
