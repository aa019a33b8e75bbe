/*
 * Puts consent questions to the player one at a time on a single reused panel, or answers them
 * unseen when the settings already hold an answer. Ask queues a question; AnswerWith, called by a
 * button or the clock, removes the front one, and ShowNext fills the panel from the new front or
 * hides it. The front of `pending_` is the question on screen, so it stays queued until answered.
 */
#include "sdk/ads/ConsentDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdUi.h"
#include "sdk/ads/SandboxAdClock.h"
#include "sdk/ads/SandboxAdSettings.h"

namespace sdk {

namespace {

using engine::Color;
using engine::TextAnchor;

const Color kBackdrop{0, 0, 0, 0.6f};
const Color kPanel{0.98f, 0.98f, 0.97f, 1};
const Color kInk{0.13f, 0.13f, 0.17f, 1};
const Color kSoftInk{0.3f, 0.3f, 0.36f, 1};
const Color kAgree{0.1f, 0.42f, 0.85f, 1};
const Color kRefuse{0.86f, 0.87f, 0.9f, 1};

// Relies on the "Caption" child that CaptionedButton makes; neither lookup is checked.
engine::Text& CaptionOf(engine::Button& button) {
  return *button.transform().Find("Caption")->gameObject().GetComponent<engine::Text>();
}

}  // namespace

ConsentDialog::ConsentDialog(engine::World& world, SandboxAdClock& clock, ConsentAnswer answer)
    : world_(world), clock_(clock), given_(answer) {}

bool ConsentDialog::isUp() const { return !pending_.empty() && given_ == ConsentAnswer::Ask; }

std::string ConsentDialog::asker() const { return isUp() ? pending_.front().question.asker : std::string(); }

void ConsentDialog::Ask(ConsentQuestion question, Answer answer) {
  pending_.push_back({std::move(question), std::move(answer)});
  if (given_ != ConsentAnswer::Ask) {
    // One answer is scheduled per question, so each call finds its own at the front of the queue.
    clock_.After(0, [this] { AnswerWith(given_ == ConsentAnswer::Accept); });
    return;
  }
  // With more than one queued, the panel is already in use and AnswerWith will bring this question
  // up.
  if (pending_.size() == 1) ShowNext();
}

void ConsentDialog::AnswerWith(bool agreed) {
  if (pending_.empty()) return;
  // The callback is moved out before its entry is destroyed and runs last, so it may call Ask
  // again: with an empty queue the new question shows at once, otherwise it waits its turn.
  Answer answer = std::move(pending_.front().answer);
  pending_.pop_front();
  if (given_ == ConsentAnswer::Ask) ShowNext();
  if (answer) answer(agreed);
}

void ConsentDialog::ShowNext() {
  if (pending_.empty()) {
    if (root_) root_->SetActive(false);
    return;
  }
  if (!root_) Build();
  const ConsentQuestion& question = pending_.front().question;
  title_->text = question.asker + " asks for your consent";
  body_->text = question.text;
  agree_->text = question.agree;
  refuse_->text = question.refuse;
  root_->SetActive(true);
}

// The texts start empty because ShowNext fills them in before it activates the panel.
void ConsentDialog::Build() {
  using namespace adui;
  engine::GameObject& root = Layer(world_, "ConsentDialog", kSortingOrder);
  Paint(Spanning(world_, "Backdrop", root.transform()), kBackdrop, "", true);
  engine::GameObject& panel = Placed(world_, "Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {640, 420});
  Paint(panel, kPanel, "panel", true);
  title_ = Write(Placed(world_, "Title", panel.transform(), {0.5f, 1}, {0, -30}, {580, 70}), "", 30,
                 TextAnchor::MiddleCenter, kInk);
  body_ = Write(Placed(world_, "Text", panel.transform(), {0.5f, 0.5f}, {0, 45}, {560, 150}), "", 21,
                TextAnchor::MiddleCenter, kSoftInk);
  engine::Button& agree = CaptionedButton(world_, "AgreeButton", panel.transform(), {0.5f, 0}, {0, 110},
                                          {460, 64}, kAgree, "", 26);
  agree.onClick.AddListener([this] { AnswerWith(true); });
  agree_ = CaptionOf(agree);
  engine::Button& refuse = CaptionedButton(world_, "RefuseButton", panel.transform(), {0.5f, 0}, {0, 30},
                                           {460, 60}, kRefuse, "", 24);
  refuse.onClick.AddListener([this] { AnswerWith(false); });
  refuse_ = CaptionOf(refuse);
  // CaptionedButton writes captions in white, which would hardly show on this pale button.
  refuse_->color = kInk;
  root_ = root;
}

}  // namespace sdk
