#pragma once

#include <memory>
#include <vector>

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "run/brick.h"
#include "run/pipe.h"
#include "run/player.h"
#include "run/ruby.h"
#include "run/timer_text.h"
#include "sdk/game_channel.h"

// The controller of the game scene: the run's state, score and rubies, the panels, every
// transition of a run, and on every live fixed step the endless track and its spawning.
class GameManager : public engine::ComponentOf<GameManager> {
  public:
    enum class GameState : int { READY = 0, PLAYING = 1, PAUSED = 2 };

  private:
    GameState gameState = GameState::READY;

  public:
    engine::Ref<engine::SceneObject> homePanel;
    engine::Ref<engine::SceneObject> playPanel;
    engine::Ref<engine::SceneObject> gameoverPanel;
    engine::Ref<engine::SceneObject> settingsPanel;
    engine::Ref<engine::SceneObject> continuePanel;
    // The shop's scene object: the run only shows and hides it (the shop sits above the run).
    engine::Ref<engine::SceneObject> shopPanel;
    engine::Ref<engine::SceneObject> newBest;
    engine::Ref<engine::SceneObject> leaderboardBtn;
    engine::Ref<engine::SceneObject> rateBtn;
    engine::Ref<engine::SceneObject> EvaluationPanel;
    engine::Ref<engine::Button> EvaluationBtn;
    engine::Ref<engine::Button> CloseBtn;
    // The two segment templates, used alternately.
    engine::Ref<Pipe> pipe1;
    engine::Ref<Pipe> pipe2;
    // One material and one camera colour per background index.
    std::vector<std::shared_ptr<engine::Material>> PipeMaterials;
    std::vector<engine::Color> PipeColors;

  private:
    std::shared_ptr<engine::Material> CurrPipeMat;

  public:
    std::vector<engine::Ref<Brick>> brickTemplates;
    engine::Ref<::Ruby> rubyTemplate;
    // The continue offer's countdown; its completion ends the run.
    engine::Ref<TimerText> continueTimer;
    // Parents of the tube segments and of the bricks and rubies.
    engine::Ref<engine::SceneObject> pipeRegion;
    engine::Ref<engine::SceneObject> brickRegion;
    engine::Ref<Player> player;
    engine::Ref<engine::Text> scoreTxt;
    engine::Ref<engine::Text> rubyTxt;
    engine::Ref<engine::Text> gameOverScoreTxt;
    engine::Ref<engine::Text> gameOverBestTxt;

  private:
    std::vector<engine::Ref<Pipe>> pipes;
    engine::Ref<Pipe> lastPipe;
    int colorIndex = 0;

  public:
    static constexpr int NUM_COLOR = 6;

  private:
    int score = 0;
    int ruby = 0;

  public:
    // The controller of the loaded game scene.
    static inline engine::ActiveInstance<GameManager> instance;
    // Printed by the crash line; nothing in the game changes it.
    static inline int COUNT = 0;
    // Set with the scene; nothing depends on it.
    GameChannel channel = GameChannel::XiaoMi;
    // The countdown paused while a rewarded video plays.
    engine::Ref<TimerText> tt;

  private:
    bool ResurrectionVideo = false;
    engine::Ref<Brick> lastBrick;
    int count = 0;
    double lastSpawnTime = 0;
    // How many of the run's rubies have reached the balance already.
    int creditedRuby = 0;
    // The pause screen is up: a delayed switch back to play must not run the game under it.
    bool pausedByPlayer = false;
    // A delayed switch back to play (after a revive or a replay) has not come due yet.
    bool playPending = false;
    // A revive asked whether a video is ready and has no answer yet.
    bool askingForVideo = false;
    // A revive video was asked for and neither answered nor given up on: the countdown holds.
    bool waitingForVideo = false;

  public:
    int Score() const { return score; }
    void SetScore(int value);
    int Ruby() const { return ruby; }
    void SetRuby(int value);
    GameState State() const { return gameState; }

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override;

    // Live: the run is playing and the ball is on the track.
    bool IsPlaying() const;
    void OnPlayerBreak();
    void OnCollectRuby();
    void OnScored();

    void StartGame();
    void PauseGame();
    void ResumeGame();
    void GameOver(bool showAds);
    void ShowContinuePanel();
    void ContinueGame();
    void ResurrectionPlay();
    void RePlayGame();
    void BackHome();
    void GoToHome();
    void ShowSettings();
    void HideSettings();
    void ShowShopPanel();
    void HideShopPanel();
    void Quit();

    void SetPipeMaterial(int _index);
    void UpdateBgMaterial();

  private:
    void ChooseBackground();
    // The tube's material and the camera's colour for a stored background index.
    void ApplyBackground(int stored);
    void CreditRunRubies();
    void OnTimeUp();
    void OnVideoFlag(bool ready);
    void AskForReviveVideo();
    void ReviveWithoutVideo();
    void OnRewardResult(const std::string& code);
    void OnRewardUnanswered();
    void Revive();
    void PlayAfter(float seconds);
    void ShowPause();
    void ShowBannerAndInters();

    void SpawnPipes();
    void SpawnAPipe(int count);
    void ScrollPipes();
    void SpawnCheck();
    void SpawnABrick();
    void SpawnRuby(float brickZ);
    void SpeedChange();
};
