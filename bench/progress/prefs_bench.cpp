// The scrambled store's cost: SetInt plus GetInt of one key with its cipher cached, against the
// bare cipher work the round trip cannot avoid (encrypting, decrypting and Base64-coding one
// block under expanded keys, with nettle alone); and the first use of a new key, dominated by the
// key derivation.
#include <benchmark/benchmark.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/log.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/player_prefs_config.h"

namespace {

void ConfigureStore() {
    engine::Settings::OpenInMemory();
    ConfigurePlayerPrefs(
        {.salt = 575885525,
         .derivationSalt =
             GameConfig::PlayerPrefs::DerivationSaltFromHex("09e3021d1bca4063b3b6c9dec0").value()});
}

void BM_SetGetIntWarm(benchmark::State& state) {
    ConfigureStore();
    CPlayerPrefs::SetInt("coins", 1);  // derives and caches the key's cipher
    int value = 0;
    for (auto _ : state) {
        CPlayerPrefs::SetInt("coins", value);
        benchmark::DoNotOptimize(value = CPlayerPrefs::GetInt("coins") + 1);
    }
}
// Medians of a few repetitions: the ratio compares two runs, and one noisy run should not decide
// it.
BENCHMARK(BM_SetGetIntWarm)->Repetitions(5)->ReportAggregatesOnly(true);

void DecryptBlocks(const void* schedule, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    aes256_decrypt(static_cast<const aes256_ctx*>(schedule), length, dst, src);
}

// What any round trip of a small value must do: one block each way plus Base64 each way.
void BM_BareCipherBlock(benchmark::State& state) {
    const std::array<std::uint8_t, 32> key{1, 2, 3};
    const std::array<std::uint8_t, 16> iv{4, 5, 6};
    aes256_ctx encryptor;
    aes256_ctx decryptor;
    aes256_set_encrypt_key(&encryptor, key.data());
    aes256_set_decrypt_key(&decryptor, key.data());
    // "50" in UTF-16LE, padded to a block.
    const std::array<std::uint8_t, 16> plain{'5', 0,  '0', 0,  12, 12, 12, 12,
                                             12,  12, 12,  12, 12, 12, 12, 12};
    std::array<std::uint8_t, 16> cipher, back, chain;
    std::array<char, BASE64_ENCODE_RAW_LENGTH(16)> text;
    std::array<std::uint8_t, BASE64_DECODE_LENGTH(BASE64_ENCODE_RAW_LENGTH(16))> decoded;
    for (auto _ : state) {
        chain = iv;
        cbc_aes256_encrypt(&encryptor, chain.data(), cipher.size(), cipher.data(), plain.data());
        base64_encode_raw(text.data(), cipher.size(), cipher.data());
        base64_decode_ctx decoder;
        base64_decode_init(&decoder);
        std::size_t decodedLength = 0;
        base64_decode_update(&decoder, &decodedLength, decoded.data(), text.size(), text.data());
        chain = iv;
        cbc_decrypt(&decryptor, DecryptBlocks, 16, chain.data(), back.size(), back.data(),
                    decoded.data());
        benchmark::DoNotOptimize(decodedLength);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_BareCipherBlock)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FirstUseOfANewKey(benchmark::State& state) {
    ConfigureStore();
    long next = 0;
    for (auto _ : state) CPlayerPrefs::SetInt("key_" + std::to_string(next++), 1);
}
BENCHMARK(BM_FirstUseOfANewKey);

}  // namespace

// Prints the ratio of the warm round trip's median to the bare cipher work's after the table;
// exits 1 when it is above 3x.
int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    struct Collector : benchmark::ConsoleReporter {
        double store = 0, bare = 0;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                if (run.aggregate_name != "median") continue;
                const std::string name = run.run_name.function_name;
                if (name == "BM_SetGetIntWarm") store = run.GetAdjustedCPUTime();
                if (name == "BM_BareCipherBlock") bare = run.GetAdjustedCPUTime();
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.store <= 0 || reporter.bare <= 0) return 0;
    const double ratio = reporter.store / reporter.bare;
    std::printf("SetInt+GetInt (warm) / bare cipher block round trip: %.2fx (limit 3x)\n", ratio);
    return ratio <= 3.0 ? 0 : 1;
}
