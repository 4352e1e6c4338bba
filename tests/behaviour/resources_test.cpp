// The data built into the executable, once decoded, may leave memory; read
// again, they are what they were, and bytes from anywhere else are never
// touched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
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

// Whether the page holding `p` is in this process's memory, from the
// kernel's page map (its top bit); nullopt where the map cannot be read.
std::optional<bool> PageMapped(const void* p) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (!map)
        return std::nullopt;
    std::uint64_t entry = 0;
    const long at = static_cast<long>(reinterpret_cast<std::uintptr_t>(p) / page * 8);
    const bool read = std::fseek(map, at, SEEK_SET) == 0 && std::fread(&entry, 8, 1, map) == 1;
    std::fclose(map);
    if (!read)
        return std::nullopt;
    return (entry >> 63) != 0;
}

// Reading one file maps the pages around it as well, its neighbours' among
// them: once it is done with, none of the files' pages may stay.
TEST(EmbeddedResourcesTest, NoPageOfAnyStaysOnceOneIsDoneWith) {
    const std::pair<const char*, int> all[] = {{"ICON", 128},  {"BITMAP", 129}, {"BITMAP@2X", 129},
                                               {"WORDS", 135}, {"WORDS", 136},  {"WORDS", 137},
                                               {"WORDS", 138}};
    std::vector<platform::Bytes> files;
    for (const auto& [type, id] : all) {
        const auto bytes = resources::FindEmbeddedResource(type, id);
        ASSERT_TRUE(bytes.has_value()) << type << " " << id;
        files.push_back(*bytes);
    }
    if (!PageMapped(files[0].data()))
        GTEST_SKIP() << "this system does not show the page map";
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (std::size_t done = 0; done < files.size(); ++done) {
        SCOPED_TRACE(all[done].first);
        // Read as a decoder does: every byte, first to last.
        unsigned sum = 0;
        for (const std::uint8_t b : files[done])
            sum += b;
        volatile unsigned keep = sum;
        (void)keep;
        EXPECT_TRUE(*PageMapped(files[done].data()));
        resources::DoneWithEmbeddedResource(files[done]);
        for (std::size_t f = 0; f < files.size(); ++f) {
            for (std::size_t at = 0; at < files[f].size(); at += page)
                ASSERT_FALSE(*PageMapped(files[f].data() + at)) << all[f].first << " +" << at;
            ASSERT_FALSE(*PageMapped(files[f].data() + files[f].size() - 1)) << all[f].first;
        }
    }
}

}  // namespace
