// The scrambled store's cost: SetInt plus GetInt of one key with its cipher cached, against the
// bare OpenSSL work the round trip cannot avoid (encrypting, decrypting and Base64-coding one
// block on prepared contexts); and the first use of a new key, dominated by the key derivation.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/log.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/player_prefs_config.h"

namespace {

void ConfigureStore() {
    engine::Settings::OpenInMemory();
    ConfigurePlayerPrefs(nlohmann::json{
        {"playerPrefs", {{"salt", 575885525}, {"derivationSalt", "09e3021d1bca4063b3b6c9dec0"}}}});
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

// What any round trip of a small value must do: one block each way plus Base64 each way.
void BM_BareOpenSslBlock(benchmark::State& state) {
    const std::array<unsigned char, 32> key{1, 2, 3};
    const std::array<unsigned char, 16> iv{4, 5, 6};
    EVP_CIPHER_CTX* encryptor = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decryptor = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex2(encryptor, EVP_aes_256_cbc(), key.data(), iv.data(), nullptr);
    EVP_DecryptInit_ex2(decryptor, EVP_aes_256_cbc(), key.data(), iv.data(), nullptr);
    const unsigned char plain[4] = {'5', 0, '0', 0};
    unsigned char cipher[32], text[64], decoded[48], back[48];
    for (auto _ : state) {
        int n = 0, last = 0;
        EVP_EncryptInit_ex2(encryptor, nullptr, nullptr, iv.data(), nullptr);
        EVP_EncryptUpdate(encryptor, cipher, &n, plain, sizeof plain);
        EVP_EncryptFinal_ex(encryptor, cipher + n, &last);
        const int length = EVP_EncodeBlock(text, cipher, n + last);
        const int decodedLength = EVP_DecodeBlock(decoded, text, length);
        EVP_DecryptInit_ex2(decryptor, nullptr, nullptr, iv.data(), nullptr);
        EVP_DecryptUpdate(decryptor, back, &n, decoded, decodedLength - 2);
        EVP_DecryptFinal_ex(decryptor, back + n, &last);
        benchmark::DoNotOptimize(back);
    }
    EVP_CIPHER_CTX_free(encryptor);
    EVP_CIPHER_CTX_free(decryptor);
}
BENCHMARK(BM_BareOpenSslBlock)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FirstUseOfANewKey(benchmark::State& state) {
    ConfigureStore();
    long next = 0;
    for (auto _ : state) CPlayerPrefs::SetInt("key_" + std::to_string(next++), 1);
}
BENCHMARK(BM_FirstUseOfANewKey);

}  // namespace

// Prints the ratio of the warm round trip's median to the bare OpenSSL work's after the table;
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
                if (name == "BM_BareOpenSslBlock") bare = run.GetAdjustedCPUTime();
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.store <= 0 || reporter.bare <= 0) return 0;
    const double ratio = reporter.store / reporter.bare;
    std::printf("SetInt+GetInt (warm) / bare OpenSSL block round trip: %.2fx (limit 3x)\n", ratio);
    return ratio <= 3.0 ? 0 : 1;
}
