/*
 * Checks the cipher cache, the two encryption overloads and the hash in Helper. A cipher is
 * derived from a password and the configured derivation salt, then kept and handed out by
 * reference, so address comparisons tell a cached cipher from a new one. Changing the salt empties
 * that cache.
 */
#include "progress/helper.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/progress/scrambled_store_test.h"

namespace {

using HelperTest = ScrambledStoreTest;

TEST_F(HelperTest, OneCipherIsDerivedPerPasswordAndKept) {
    RijndaelCipher& first = Helper::getRijndaelForKey("password one");
    EXPECT_EQ(&Helper::getRijndaelForKey("password one"), &first);
    EXPECT_NE(&Helper::getRijndaelForKey("password two"), &first);
    EXPECT_NE(Helper::getRijndaelForKey("password two").Key(), first.Key());
}

TEST_F(HelperTest, AnotherDerivationSaltDropsTheCiphersDerivedBefore) {
    // Copied by value, because UseSalts below drops the cipher that owns this key.
    const auto before = Helper::getRijndaelForKey("password").Key();
    UseSalts(kSalt, "000102030405060708090a0b0c");
    EXPECT_NE(Helper::getRijndaelForKey("password").Key(), before);
}

TEST_F(HelperTest, EncryptsTextsReversibly) {
    const std::string encrypted = Helper::EncryptString("游戏 \U0001F3C0", "password");
    EXPECT_EQ(encrypted.size(), 24u);  // 8 UTF-16 bytes plus padding: one block
    EXPECT_EQ(Helper::DecryptString(encrypted, "password"), "游戏 \U0001F3C0");
    // A wrong password gives an exception instead of garbled text, the same type as for text that
    // is not base64.
    EXPECT_THROW(Helper::DecryptString(encrypted, "another password"), std::invalid_argument);
    EXPECT_THROW(Helper::DecryptString("not base64!", "password"), std::invalid_argument);
}

TEST_F(HelperTest, TheCipherRestartsAtItsIvForEveryMessage) {
    RijndaelCipher& cipher = Helper::getRijndaelForKey("password");
    // 40 bytes are padded up to the next multiple of 16, which is 48.
    const std::vector<std::uint8_t> plain(40, 7);
    const auto first = Helper::EncryptString(plain, cipher);
    EXPECT_EQ(first.size(), 48u);
    // If the cipher carried its chaining state over from the first message, this second result
    // would differ.
    EXPECT_EQ(Helper::EncryptString(plain, cipher), first);
    EXPECT_EQ(Helper::DecryptString(first, cipher), plain);
    EXPECT_EQ(Helper::DecryptString(first, cipher), plain);
}

TEST_F(HelperTest, HashBytesIsMd5) {
    const std::string text = "abc";
    const auto digest = Helper::hashBytes({reinterpret_cast<const std::uint8_t*>(text.data()), 3});
    // The first and last bytes of the well-known digest of "abc" also pin the byte order.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
}

}  // namespace
