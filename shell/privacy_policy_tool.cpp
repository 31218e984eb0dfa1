/*
 * Picks a set of texts by build flavour and copies it into the public static fields. Loading again
 * overwrites them; a flavour that matches no set leaves them as they are, which before the first
 * load means empty texts and zero heights.
 */
#include "shell/privacy_policy_tool.h"

#include "flavour/version.h"
#include "platform/assets.h"

namespace {

// The names run policy first but the heights run agreement first: in kOrvane, 16300 belongs to the
// user agreement and 18100 to the privacy policy.
struct TextSet {
    const char* privacyPolicy;
    const char* userAgreement;
    std::int32_t userAgreementHeight;
    std::int32_t privacyPolicyHeight;
};

constexpr TextSet kOrvane{"隐私政策_Orvane", "用户协议_Orvane", 16300, 18100};
constexpr TextSet kTelmiro{"隐私政策_Telmiro", "用户协议_Telmiro", 16100, 3300};

// A missing resource is reported on the error log by the loader and reads as no text.
std::string LoadText(const char* name) {
    return engine::TextResources::Load(name).value_or("");
}

void Load(const TextSet& set) {
    PrivacyPolicyTool::PrivacyPolicyContent = LoadText(set.privacyPolicy);
    PrivacyPolicyTool::UserAgreementContent = LoadText(set.userAgreement);
    PrivacyPolicyTool::UserAgreementHeight = set.userAgreementHeight;
    PrivacyPolicyTool::PrivacyPolicyHeight = set.privacyPolicyHeight;
}

}  // namespace

void PrivacyPolicyTool::LoadUserAgreement() {
    if (Version::IsXiaoMi()) {
        LoadOrvaneContent();
    } else if (Version::IsOppo() || Version::IsVivo()) {
        LoadTelmiroContent();
    }
}

void PrivacyPolicyTool::LoadOrvaneContent() {
    Load(kOrvane);
}

void PrivacyPolicyTool::LoadTelmiroContent() {
    Load(kTelmiro);
}
