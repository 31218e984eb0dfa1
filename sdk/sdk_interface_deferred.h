#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/u8sdk_interface.h"

// The SDK interface while the Java side is still starting. Requests are kept, in order, and
// handed to the Java side's interface once the start has gone well, each exactly once and on
// the engine's thread, as any request is; their answers come back through the callback slots as
// ever, only later. When the start fails the kept requests are dropped with one log line and the
// default interface takes over. No question waits for the start: one asked meanwhile answers
// false, as a question the Java side cannot take does, and a question that must have the Java
// side's own answer is asked through WhenAnswerable, which holds it until the start has ended.
// Either way the game keeps this one object, with its callback slots.
class SDKInterfaceDeferred : public U8SDKInterface {
  public:
    // Engine thread, once the start's outcome is set: hands over or drops the kept requests.
    void CatchUp();
    // Drops the kept requests with one log line that starts with `why`.
    void DropKept(std::string_view why);

    bool CanAnswerNow() const override;
    void WhenAnswerable(std::function<void()> task) override;

    void Login() override;
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void ShowSplash() override;
    void ShowInters() override;
    void ShowReward() override;
    void Exit() override;
    void queryGameData(const std::string& Url) override;
    void Openforum() override;
    bool getBigNativeFlag() override;
    bool getIntersFlag() override;
    bool getVideoFlag() override;
    void showBigNative() override;
    void hideBigNative() override;
    void checkBigNative() override;
    void OpenMoreGame() override;
    bool isSupportExit() override;

  private:
    struct Request {
        const char* name;
        std::function<void(U8SDKInterface&)> send;
    };

    void HandOverKept();
    void AnswerWaitingQuestions();
    void Send(const char* name, std::function<void(U8SDKInterface&)> send);
    bool Ask(bool (U8SDKInterface::*question)());
    // The interface the start ended with, built on first need.
    U8SDKInterface& Target();

    std::unique_ptr<U8SDKInterface> target;
    std::vector<Request> kept;
    std::vector<std::function<void()>> waitingQuestions;
};
