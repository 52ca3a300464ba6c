/*
 * Converts between clips and RIFF WAVE files. Writing puts out a fixed header followed by the
 * samples, built from little-endian Put16 and Put32. Reading loads the whole file, walks its
 * chunks to find the format and the data, checks both, and only then turns each frame into floats
 * through Sample. Failures while reading go through one helper that fills in the error text and
 * returns null.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace cabbie {

namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Reads a little-endian number from its highest byte down: 0x44, 0xAC gives 0xAC44, or 44100. The
// caller must make sure that `size` bytes exist at `at`.
std::uint32_t Get(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    return v;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xfffe;

float Sample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        // Copied rather than cast, as a sample in the byte array need not be aligned for a float.
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992. The wider formats are signed.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
        case 24: {
            std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of a 24-bit value by hand: 0xFFFFFF has its top bit set, so it
            // becomes -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            std::int32_t v;
            std::memcpy(&v, p, sizeof v);
            return static_cast<float>(v) / 2147483648.0f;
        }
    }
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::vector<std::int16_t> pcm = clip.ToPcm16();
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. One second of mono at 44100 Hz has 88200 data bytes, so this is 88236.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::int16_t s : pcm) Put16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}

std::shared_ptr<AudioClip> ReadWav(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
        if (error) *error = file.string() + ": " + why;
        return nullptr;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot open");
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAVE file");

    int format = 0, channels = 0, rate = 0, bits = 0;
    std::size_t dataAt = 0, dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = Get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            format = static_cast<int>(Get(bytes, body, 2));
            channels = static_cast<int>(Get(bytes, body + 2, 2));
            rate = static_cast<int>(Get(bytes, body + 4, 4));
            bits = static_cast<int>(Get(bytes, body + 14, 2));
            // The extensible format keeps the real tag 24 bytes into the chunk; with it in place,
            // the checks below treat both layouts alike.
            if (format == kExtensible && size >= 40 && body + 26 <= bytes.size())
                format = static_cast<int>(Get(bytes, body + 24, 2));  // the sub-format's tag
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            dataAt = body;
            // Writers that never finished leave the size unset: take what is there.
            dataSize = std::min(size, bytes.size() - body);
        }
        // Chunks start on even offsets, so a 5-byte body is followed by one pad byte and takes 6.
        // Unknown chunks are stepped over here too.
        at = body + size + (size & 1);
    }
    const bool isFloat = format == kFloat && bits == 32;
    if (!(format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat)
        return fail("unsupported sample format");
    // The first chunk body starts at byte 20, so a dataAt of 0 means no data chunk was found. With
    // the format check above, this also keeps frameBytes from being zero in the division below.
    if (channels < 1 || rate <= 0 || dataAt == 0) return fail("no audio data");

    const std::size_t step = static_cast<std::size_t>(bits / 8);
    const std::size_t frameBytes = step * static_cast<std::size_t>(channels);
    const int kept = std::min(channels, 2);
    std::vector<float> samples;
    samples.reserve(dataSize / frameBytes * static_cast<std::size_t>(kept));
    // Steps by whole frames, so an incomplete last one is dropped. With six 16-bit channels a
    // frame is 12 bytes, of which the first 4 are kept.
    for (std::size_t f = 0; f + frameBytes <= dataSize; f += frameBytes)
        for (int c = 0; c < kept; ++c)
            samples.push_back(
                Sample(&bytes[dataAt + f + static_cast<std::size_t>(c) * step], bits, isFloat));
    return AudioClip::Create(file.stem().string(), kept, rate, std::move(samples));
}

}  // namespace cabbie
