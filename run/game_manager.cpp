#include "run/game_manager.h"

#include <algorithm>
#include <string>

#include "flavour/version.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "progress/currency_controller.h"
#include "progress/progress.h"
#include "progress/run_keys.h"
#include "progress/utils.h"
#include "run/run_dump.h"
#include "run/stored_index.h"
#include "run/timer.h"
#include "sdk/sdk_manager.h"
#include "sdk/u8sdk_interface.h"
#include "shell/c_utils.h"
#include "shell/client_event_manager.h"
#include "shell/dialog_controller.h"
#include "shell/privacy_policy_tool.h"
#include "shell/sound.h"
#include "shell/text_prompt.h"

using Brevant::Utils;

namespace {
constexpr float kReviveDelay = 0.5f;
constexpr float kReplayDelay = 1.5f;
constexpr int kGameScene = 1;
constexpr int kResurrectionAsked = 1;
constexpr int kResurrectionRefusedTwice = 4;
const char* const kRewarded = "1";
const char* const kWaitingForVideo = "视频准备中…";

// A new run brings a new continue offer: a video asked for earlier (in the shop, or for the last
// run's revive) and never answered does not lock it. Its result, should it still come, goes to
// whoever asked for it.
void UnlockOffersOfEarlierVideo() {
    U8SDKInterface::Instance()->VideoRequest().Release();
}

// The reference must be filled, as it is used without a test.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    object->SetActive(shown);
}

void ButtonSound() {
    Sound::instance->PlayButton(Sound::Button::Default);
}

void Banner() {
    SDKManager::Instance()->ShowBanner("0");
}

void Dispatch(ClientEventType type) {
    GlobalObject<ClientEventManager>::Instance()->DispatchClientEvent(type, {});
}
}  // namespace

void GameManager::SetScore(int value) {
    score = value;
    scoreTxt->SetText(std::to_string(value));
}

void GameManager::SetRuby(int value) {
    ruby = value;
    rubyTxt->SetText(std::to_string(value));
}

void GameManager::OnCreate() {
    instance = this;
    RegisterRunDump();
}

void GameManager::OnStart() {
    PrivacyPolicyTool::LoadUserAgreement();
    Show(EvaluationPanel, false);
    Show(leaderboardBtn, false);
    Show(rateBtn, false);
    // Must come before SpawnPipes, which paints each new segment with the material chosen here.
    ChooseBackground();
    continueTimer->onCountDownComplete.Add(
        *this, [this] { OnTimeUp(); }, "GameManager.OnTimeUp");
    SpawnPipes();
    SetPipeMaterial(0);
    EvaluationBtn->onClick.Add([] {}, "nothing");
    CloseBtn->onClick.Add(
        *this, [this] { Show(EvaluationPanel, false); }, "hide EvaluationPanel");
}

void GameManager::ChooseBackground() {
    ApplyBackground(Progress::ResolveWorn(ItemFamily::Background));
}

void GameManager::ApplyBackground(int stored) {
    // One index reads both lists, so the shorter one sets the limit: 6 materials and 5 colours
    // leave 0 to 4.
    const int index =
        UsableIndex(stored, std::min(PipeMaterials.size(), PipeColors.size()), "Curr_bg");
    CurrPipeMat = PipeMaterials.at(index);
    engine::Camera::Main()->backgroundColor = PipeColors.at(index);
}

bool GameManager::IsPlaying() const {
    // The state alone is not enough: while the ball's object is inactive, the run does not count
    // as live even in PLAYING.
    return gameState == GameState::PLAYING && player->Object().ActiveSelf();
}

void GameManager::StartGame() {
    SetRuby(engine::Settings::GetInt(RunKeys::kRePlayRuby, 0));
    // Rubies carried over from a crashed run were credited when it crashed.
    creditedRuby = ruby;
    SetScore(0);
    gameState = GameState::PLAYING;
    UnlockOffersOfEarlierVideo();
    Show(homePanel, false);
    Show(playPanel, true);
    colorIndex = engine::Random::Range(0, NUM_COLOR);
    engine::Settings::SetInt(RunKeys::kResurrectionCount, kResurrectionAsked);
    Dispatch(ClientEventType::HidenSetingBtn);
    Banner();
}

void GameManager::PauseGame() {
    ButtonSound();
    ShowPause();
    Banner();
    SDKManager::Instance()->ShowInters();
}

void GameManager::ShowPause() {
    gameState = GameState::PAUSED;
    // Also set when the app goes to the background, not just by the pause button. It keeps
    // OnAppPause from opening the dialog twice, which playPending alone would allow, since it can
    // still be true under the pause screen.
    pausedByPlayer = true;
    DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    engine::Log::Info("暂停游戏");
}

void GameManager::OnAppPause(bool paused) {
    // A run left in the background waits under the pause screen, instead of having moved on
    // by the time the player is back; so does one about to go on after a revive or a replay.
    const bool runInProgress = IsPlaying() || playPending;
    if (paused && runInProgress && !pausedByPlayer) ShowPause();
}

void GameManager::ResumeGame() {
    ButtonSound();
    pausedByPlayer = false;
    // Cancels a delayed switch that is still waiting. Otherwise it could set PLAYING again after a
    // crash had already paused the resumed run.
    playPending = false;
    gameState = GameState::PLAYING;
    DialogController::instance->CloseDialog(DialogType::Pause);
    Banner();
}

void GameManager::OnScored() {
    Sound::instance->Play(Sound::Others::Scored, 1.0f);
    SetScore(score + 1);
}

void GameManager::OnCollectRuby() {
    Sound::instance->Play(Sound::Others::Collect, 1.0f);
    SetRuby(ruby + 1);
}

void GameManager::OnPlayerBreak() {
    // Stores the run's whole ruby count, including any carried in, for StartGame to read; BackHome
    // resets it to 0.
    engine::Settings::SetInt(RunKeys::kRePlayRuby, ruby);
    engine::Log::Info("死亡次数： " + std::to_string(COUNT));
    GameOver(false);
}

void GameManager::GameOver(bool /*showAds*/) {
    engine::Log::Info("游戏结束");
    Banner();
    gameState = GameState::PAUSED;
    Show(gameoverPanel, true);
    Show(continuePanel, true);
    Show(playPanel, false);
    gameOverScoreTxt->SetText(std::to_string(score));
    // Read before the new score is saved, or the comparison for the badge would never be true.
    // With best 12 and score 15 the badge shows, and the label below, which reads the store again,
    // says 15.
    const int best = Utils::GetBestScore();
    Show(newBest, score > best);
    if (score > best) Utils::SetBestScore(score);
    CreditRunRubies();
    gameOverBestTxt->SetText("最高分 " + std::to_string(Utils::GetBestScore()));
}

void GameManager::CreditRunRubies() {
    // Game over runs again when the continue countdown runs out and after a revived run
    // crashes; each ruby of the run reaches the balance once.
    const int uncredited = ruby - creditedRuby;
    // A run that starts with 7 carried rubies and takes 3 more credits 10 - 7 = 3; a second call
    // finds 10 - 10 = 0.
    creditedRuby = ruby;
    CurrencyController::CreditBalance(uncredited);
}

void GameManager::OnTimeUp() {
    // The offer is gone: this is where the run ends.
    Sound::instance->Play(Sound::Cue::GameOver);
    GameOver(false);
}

void GameManager::ShowContinuePanel() {
    gameState = GameState::PAUSED;
    Show(continuePanel, true);
    continueTimer->Run();
}

void GameManager::ResurrectionPlay() {
    if (Version::IsTest()) {
        tt->Stop();
        Revive();
        return;
    }
    if (askingForVideo) return;
    askingForVideo = true;
    if (!U8SDKInterface::Instance()->CanAnswerNow()) {
        // The Java side is still starting: the offer holds, and says so, until it can tell
        // whether a video is ready.
        tt->Stop();
        if (TextPrompt::Instance) TextPrompt::Instance->ShowText(&*continuePanel, kWaitingForVideo);
    }
    // The slot outlives this scene: an answer that arrives after a reload finds no controller.
    engine::Ref<GameManager> self(this);
    SDKManager::Instance()->WhenVideoFlagKnown([self](bool ready) {
        if (self) self->OnVideoFlag(ready);
    });
}

void GameManager::OnVideoFlag(bool ready) {
    askingForVideo = false;
    if (ready) {
        AskForReviveVideo();
    } else {
        ReviveWithoutVideo();
    }
}

void GameManager::AskForReviveVideo() {
    tt->Stop();
    waitingForVideo = true;
    engine::Ref<GameManager> self(this);
    U8SDKInterface& sdk = *U8SDKInterface::Instance();
    sdk.OnRewardVideo = [self](const std::string& code) {
        if (self) self->OnRewardResult(code);
    };
    sdk.OnRewardVideoUnanswered = [self] {
        if (self) self->OnRewardUnanswered();
    };
    // The ready flag can turn between the two questions; then nothing was asked for.
    if (!SDKManager::Instance()->ShowReward()) {
        sdk.OnRewardVideoUnanswered = nullptr;
        OnRewardUnanswered();
    }
}

void GameManager::ReviveWithoutVideo() {
    if (ResurrectionVideo) {
        engine::Settings::SetInt(RunKeys::kResurrectionCount, kResurrectionRefusedTwice);
        Show(continuePanel, false);
    } else {
        Show(continuePanel, false);
        engine::Settings::SetInt(RunKeys::kResurrectionCount, kResurrectionAsked);
        ResurrectionVideo = true;
    }
    BackHome();
}

void GameManager::OnRewardResult(const std::string& code) {
    // A video watched to its reward revives, even one that was given up on meanwhile, as long
    // as its run still waits on the continue offer: a replay has begun another run.
    if (code == kRewarded && continuePanel->ActiveSelf()) {
        waitingForVideo = false;
        Revive();
        return;
    }
    OnRewardUnanswered();
}

void GameManager::OnRewardUnanswered() {
    // The countdown went on already when the video was given up on.
    if (!waitingForVideo) return;
    waitingForVideo = false;
    engine::Settings::SetInt(RunKeys::kResurrectionCount, kResurrectionAsked);
    tt->ReStart();
}

void GameManager::Revive() {
    Sound::instance->Play(Sound::Cue::Revive);
    player->SuperStatus();
    Show(continuePanel, false);
    Show(gameoverPanel, false);
    Show(playPanel, true);
    PlayAfter(kReviveDelay);
}

void GameManager::PlayAfter(float seconds) {
    // A switch that comes due while the player has the run paused leaves it paused; resuming
    // plays on.
    playPending = true;
    // The wait ends even when the pause screen is up; the state is then left alone, and ResumeGame
    // makes the switch.
    Timer::Schedule(*this, seconds, [this] {
        if (!playPending) return;
        playPending = false;
        if (!pausedByPlayer) gameState = GameState::PLAYING;
    });
}

void GameManager::ContinueGame() {
    for (engine::Transform* child : CUtils::GetChildren(brickRegion->GetTransform())) {
        // Clears the stretch near the ball, rubies included, since they share this parent. With
        // bricks at 14, 30 and 46, only the one at 14 goes.
        if (child->LocalPosition().z < 30) engine::SceneObject::Destroy(&child->Object());
    }
    player->Object().SetActive(true);
    PlayAfter(kReviveDelay);
}

void GameManager::RePlayGame() {
    SetRuby(0);
    creditedRuby = 0;
    UnlockOffersOfEarlierVideo();
    player->SuperStatus();
    Show(gameoverPanel, false);
    Show(continuePanel, false);
    Show(playPanel, true);
    player->Object().SetActive(true);
    SetScore(0);
    PlayAfter(kReplayDelay);
    Banner();
    engine::Log::Info("重来");
}

void GameManager::BackHome() {
    // Cleared before the reload, so the next StartGame begins with no carried rubies.
    engine::Settings::SetInt(RunKeys::kRePlayRuby, 0);
    ButtonSound();
    CUtils::LoadScene(kGameScene, false);
    engine::Log::Info("返回主界面");
    ShowBannerAndInters();
}

void GameManager::GoToHome() {
    BackHome();
}

void GameManager::ShowSettings() {
    ButtonSound();
    Show(settingsPanel, true);
    ShowBannerAndInters();
}

void GameManager::HideSettings() {
    ButtonSound();
    Show(settingsPanel, false);
    ShowBannerAndInters();
}

void GameManager::ShowShopPanel() {
    shopPanel->SetActive(true);
    ShowBannerAndInters();
    Dispatch(ClientEventType::HidenSetingBtn);
}

void GameManager::HideShopPanel() {
    shopPanel->SetActive(false);
    ShowBannerAndInters();
    Dispatch(ClientEventType::ShowSettingBtn);
}

void GameManager::ShowBannerAndInters() {
    Banner();
    SDKManager::Instance()->ShowInters();
}

void GameManager::Quit() {
    engine::Application::Quit();
}

void GameManager::OnAppQuit() {
    engine::Log::Info("ResurrectionCount.............................,");
    // The count is kept in the settings, so it is put back to the value StartGame also sets.
    engine::Settings::SetInt(RunKeys::kResurrectionCount, kResurrectionAsked);
}

namespace {
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game,
                                                [] { GameManager::COUNT = 0; }};
}  // namespace
