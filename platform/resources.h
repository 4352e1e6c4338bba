// Resources of the program: raw bytes, and the decoded forms the game holds
// (bitmaps and icons).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::span<const std::uint8_t>;

// A decoded bitmap: rows top to bottom, each pixel a 32-bit 0xFFRRGGBB, the
// form screens take without conversion. Copies share pixels.
class Bitmap {
public:
    Bitmap() = default;
    // Decodes an uncompressed 24-bit BMP file; an empty bitmap when the bytes
    // are not one.
    static Bitmap FromBmp(Bytes bytes);

    bool IsNull() const { return !m_data; }
    int Width() const { return m_data ? m_data->width : 0; }
    int Height() const { return m_data ? m_data->height : 0; }
    // Width() pixels per row.
    const std::uint32_t* Pixels() const { return m_data ? m_data->pixels.data() : nullptr; }
    void DeleteObject() { m_data.reset(); }

    // A backend keeps its own converted copy of the pixels here.
    std::shared_ptr<void>& NativeCache() const { return m_data->native; }

    // The same picture drawn at twice the resolution: the bytes of an image
    // file (a PNG) that live as long as the program. A backend may decode it
    // and draw from it on a dense screen, and only then; it is used only
    // when it is exactly twice as wide and high.
    void SetDoubleResolution(Bytes file) {
        if (m_data)
            m_data->twiceFile = file;
    }
    Bytes DoubleResolutionFile() const { return m_data ? m_data->twiceFile : Bytes(); }
    // A backend keeps its decoded copy of the double-resolution drawing here.
    std::shared_ptr<void>& NativeDoubleCache() const { return m_data->nativeTwice; }

private:
    struct Data {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        mutable std::shared_ptr<void> native;
        Bytes twiceFile;
        mutable std::shared_ptr<void> nativeTwice;
    };
    std::shared_ptr<Data> m_data;
};

// One picture of a multi-image icon: 8-bit RGBA, rows top to bottom, with
// the see-through pixels of its mask at alpha 0.
struct IconImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;  // as stored: 8, 24 or 32
    std::vector<std::uint8_t> rgba;
};

// The pictures of an icon file (uncompressed 8, 24 and 32-bit entries) up to
// `largest` pixels square, all of them or only the first of each size.
// Entries that are damaged or of another kind are left out.
std::vector<IconImage> DecodeIcon(Bytes bytes, int largest = 256, bool firstOfEachSize = false);

// An icon resource: the file bytes of a multi-image icon, decoded by the
// backend that shows it. Copies share the bytes.
class Icon {
public:
    Icon() = default;
    Icon(int id, Bytes bytes) : m_id(id), m_bytes(bytes) {}
    bool IsNull() const { return m_bytes.empty(); }
    int Id() const { return m_id; }
    Bytes Data() const { return m_bytes; }
    friend bool operator==(const Icon& a, const Icon& b) {
        return a.m_id == b.m_id && a.m_bytes.data() == b.m_bytes.data();
    }

private:
    int m_id = 0;
    Bytes m_bytes;
};

}  // namespace platform
