#pragma once

// The scene controllers and the persistent game-master object they make sure of.

#include <string>

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "shell/music.h"

// The base of every scene controller: on creation it makes sure of the persistent game-master
// object, sets the scrambled store's mode and counts the scene entry; on start it saves the
// store and asks for the scene's music; every pause and resume saves the store again.
class BaseController : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> gameMaster;  // template; may be empty
    std::string sceneName;
    Music::Type music = Music::Type::None;

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

  protected:
    int numofEnterScene = 0;
};

// The persistent game-master object: the first copy lives for the process, the copies that
// later scene entries bring along remove themselves.
class GameMaster : public engine::ComponentOf<GameMaster> {
  public:
    static inline engine::ActiveInstance<GameMaster> instance;

    void OnCreate() override;
};

// The controller of a scene with leaderboard and share buttons, which only click.
class MainController : public engine::ComponentOf<MainController, BaseController> {
  public:
    void ShowLeaderboard();
    void OnShare();
};
