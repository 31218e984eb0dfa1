#pragma once

#include <cstdint>
#include <string>

// The privacy policy and user agreement of the publisher that the build flavour names, with the
// fixed heights of the scrolling boxes that show them. Loaded at start-up and again when the
// game scene starts; the compliance panels show whatever is loaded when they open.
class PrivacyPolicyTool {
  public:
    static inline std::string UserAgreementContent;
    static inline std::string PrivacyPolicyContent;
    static inline std::int32_t UserAgreementHeight = 0;
    static inline std::int32_t PrivacyPolicyHeight = 0;

    // Xiaomi: the Orvane texts; Oppo or Vivo: the Telmiro texts; any other flavour: none.
    static void LoadUserAgreement();

  private:
    static void LoadOrvaneContent();
    static void LoadTelmiroContent();
};
