#include "platform/imagelibs/Palette.h"

#include <array>

namespace mv {

namespace {

// Colour to index by open addressing in twice the palette's size; a pixel's reserved byte is
// always 0, so an all-ones key marks a free slot.
class ColourTable {
  public:
    ColourTable() { m_keys.fill(kFree); }

    // The colour's index, a new one if it is new; nothing when the palette is full.
    std::optional<std::uint8_t> indexOf(std::uint32_t colour, std::vector<std::uint32_t>& colours) {
        std::size_t slot = (colour * 2654435761u) >> (32 - kBits);
        while (m_keys[slot] != kFree) {
            if (m_keys[slot] == colour) {
                return m_values[slot];
            }
            slot = (slot + 1) & (kSlots - 1);
        }
        if (colours.size() == Palette::kMaxColours) {
            return std::nullopt;
        }
        m_keys[slot] = colour;
        m_values[slot] = static_cast<std::uint8_t>(colours.size());
        colours.push_back(colour);
        return m_values[slot];
    }

  private:
    static constexpr int kBits = 9;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    static_assert(kSlots >= 2 * Palette::kMaxColours);
    static constexpr std::uint32_t kFree = 0xFFFFFFFFu;

    std::array<std::uint32_t, kSlots> m_keys;
    std::array<std::uint8_t, kSlots> m_values{};
};

}  // namespace

std::optional<Palette> paletteOf(const PixelBlock& pixels) {
    Palette palette;
    palette.indexes.resize(pixels.pixels.size());
    ColourTable table;
    // Neighbours mostly share their colour: the last one is looked up once.
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    bool any = false;
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i) {
        const std::uint32_t colour = pixels.pixels[i];
        if (!any || colour != last) {
            const std::optional<std::uint8_t> index = table.indexOf(colour, palette.colours);
            if (!index) {
                return std::nullopt;
            }
            last = colour;
            lastIndex = *index;
            any = true;
        }
        palette.indexes[i] = lastIndex;
    }
    return palette;
}

}  // namespace mv
