// The data built into the executable, once decoded, may leave memory; read
// again, they are what they were, and bytes from anywhere else are never
// touched.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedResourcesTest, ReadTheSameAfterTheyWentBackToTheSystem) {
    const struct {
        const char* type;
        int id;
        const char* file;
    } cases[] = {
        {"BITMAP", 129, "letters.bmp"},
        {"ICON", 128, "tavolk.ico"},
        {"WORDS", 138, "words/words6.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = resources::FindEmbeddedResource(c.type, c.id);
        ASSERT_TRUE(bytes.has_value());
        const std::vector<std::uint8_t> expected =
            FileBytes(std::string(TAVOLK_RESOURCE_DIR "/") + c.file);
        ASSERT_FALSE(expected.empty());
        resources::DoneWithEmbeddedResource(*bytes);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), expected);
    }
    // Bytes from elsewhere (a test's, on the heap) are left alone.
    std::vector<std::uint8_t> own(1 << 16, 0x5A);
    resources::DoneWithEmbeddedResource(platform::Bytes(own.data(), own.size()));
    EXPECT_EQ(own, std::vector<std::uint8_t>(1 << 16, 0x5A));
}

}  // namespace
