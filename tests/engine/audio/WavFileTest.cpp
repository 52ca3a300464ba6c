/*
 * Checks WAV reading and writing through real temporary files. One test writes generated clips and
 * reads them back; the other builds a float file byte by byte, so the reader is tested without the
 * writer, and then feeds it files it must refuse.
 */
#include <filesystem>
#include <fstream>

#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioFixture.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;

TEST(WavFile, WrittenClipsReadBackTo16BitPrecision) {
    // The process id keeps test processes running at the same time off each other's file.
    const fs::path file =
        fs::temp_directory_path() / ("cabbie-wav-" + std::to_string(::getpid()) + ".wav");
    for (int channels : {1, 2}) {
        auto clip = testkit::Tone(0.05, channels);
        ASSERT_TRUE(WriteWav(file, *clip));
        std::string error;
        auto back = ReadWav(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->channels(), channels);
        EXPECT_EQ(back->frequency(), 1000);
        ASSERT_EQ(back->samples(), clip->samples());
        // One 16-bit step is 1 / 32768, so the tolerance allows barely more than one step of
        // rounding.
        for (std::size_t i = 0; i < clip->data().size(); ++i)
            EXPECT_NEAR(back->data()[i], clip->data()[i], 1.0 / 32000) << i;
    }
    fs::remove(file);
}

TEST(WavFile, ReadsFloatSamplesAndRefusesOtherFiles) {
    const fs::path file =
        fs::temp_directory_path() / ("cabbie-wavf-" + std::to_string(::getpid()) + ".wav");
    // Lowest byte first, as WAV needs: 8000 (0x1F40) is written as 40 1F 00 00.
    auto le32 = [](std::ofstream& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto le16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(static_cast<char>(v & 0xff));
        o.put(static_cast<char>(v >> 8));
    };
    {
        // The inner scope closes the stream, so all bytes are in the file before ReadWav opens it.
        std::ofstream o(file, std::ios::binary);
        const float samples[] = {0.5f, -0.25f, 1.0f};
        o.write("RIFF", 4);
        // Counts everything after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
        // header and 12 of samples.
        le32(o, 36 + 12);
        o.write("WAVEfmt ", 8);
        le32(o, 16);
        le16(o, 3);  // float
        le16(o, 1);
        le32(o, 8000);
        le32(o, 8000 * 4);
        le16(o, 4);
        le16(o, 32);
        o.write("data", 4);
        le32(o, 12);
        o.write(reinterpret_cast<const char*>(samples), sizeof samples);
    }
    auto clip = ReadWav(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
              (std::vector<float>{0.5f, -0.25f, 1.0f}));

    std::ofstream(file, std::ios::binary) << "RIFF....AVI LIST";
    std::string error;
    EXPECT_EQ(ReadWav(file, &error), nullptr);
    EXPECT_NE(error.find("not a WAVE"), std::string::npos);
    EXPECT_EQ(ReadWav("/nonexistent.wav", &error), nullptr);
    fs::remove(file);
}

}  // namespace
}  // namespace cabbie
