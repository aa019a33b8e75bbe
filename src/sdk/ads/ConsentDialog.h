#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace sdk {

class SandboxAdClock;
enum class ConsentAnswer;

// One question a consent dialog asks.
struct ConsentQuestion {
  // Who asks: "Midnight Slice" for the consent service's form, the network for its own.
  std::string asker;
  std::string text;
  std::string agree = "Consent";
  std::string refuse = "Do not consent";
};

// The consent dialogs as the player sees them: a panel over everything with the question
// and two buttons. Questions asked while one is up wait their turn. With an answer given by
// the settings, each is answered for the player a frame after it was asked, unseen.
class ConsentDialog {
 public:
  using Answer = std::function<void(bool agreed)>;
  // Over full-screen ads too: nothing else can be answered while it is up.
  static constexpr int kSortingOrder = 2100;

  ConsentDialog(engine::World& world, SandboxAdClock& clock, ConsentAnswer answer);
  ConsentDialog(const ConsentDialog&) = delete;
  ConsentDialog& operator=(const ConsentDialog&) = delete;

  void Ask(ConsentQuestion question, Answer answer);
  bool isUp() const;
  // What the dialog up asks; empty when none is.
  std::string asker() const;
  // The player's tap on one of the buttons; nothing when no dialog is up.
  void AnswerWith(bool agreed);

 private:
  struct Pending {
    ConsentQuestion question;
    Answer answer;
  };

  void ShowNext();
  void Build();

  engine::World& world_;
  SandboxAdClock& clock_;
  ConsentAnswer given_;
  std::deque<Pending> pending_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> body_;
  engine::Ref<engine::Text> agree_;
  engine::Ref<engine::Text> refuse_;
};

}  // namespace sdk
