/*
 * Checks the sandbox's two consent questions, the consent form and the mediation network's own
 * dialog, which share one on-screen dialog. For the form the order is fixed: Update settles the
 * status, LoadForm succeeds where consent is required, Show raises the dialog and AnswerWith
 * dismisses it. Update and LoadForm answer through callbacks after some frames, so each is
 * followed by a run. Answers live in the sandbox for the run, and in the device's preferences when
 * the world is given them.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/SandboxAdWorld.h"
#include "sdk/ads/SandboxAds.h"

namespace sdk {
namespace {

using test::SandboxAdWorld;

// The update's outcome.
struct Updated {
  // Separates success, which carries no error, from an update that has not answered yet.
  bool answered = false;
  std::optional<FormError> error;
};

// The callback writes to a local, so the half second run here has to cover the answer.
Updated Update(SandboxAdWorld& sandbox, const ConsentRequestParameters& parameters) {
  Updated updated;
  sandbox.ads->consent().Update(parameters, [&updated](std::optional<FormError> error) {
    updated = {true, std::move(error)};
  });
  sandbox.Run(0.5);
  return updated;
}

// Builds the request with a debug geography, which can override where the settings place the
// player.
ConsentRequestParameters Pretending(DebugGeography geography, bool underAge = false) {
  ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = underAge;
  parameters.consentDebugSettings.debugGeography = geography;
  parameters.consentDebugSettings.testDeviceHashedIds = {""};
  return parameters;
}

TEST(SandboxConsentTest, TheDebugGeographyDecidesWhetherConsentIsRequired) {
  struct Case {
    const char* name;
    DebugGeography geography;
    bool underAge;
    bool livesInEea;
    ConsentStatus status;
  };
  // The rows show the precedence: under age beats everything, then a pretended geography beats the
  // settings' region, and the region decides only when the pretence is disabled.
  const Case cases[] = {
      {"pretending the EEA", DebugGeography::EEA, false, false, ConsentStatus::Required},
      {"pretending elsewhere", DebugGeography::NotEEA, false, true, ConsentStatus::NotRequired},
      {"no pretence, outside", DebugGeography::Disabled, false, false, ConsentStatus::NotRequired},
      {"no pretence, in the EEA", DebugGeography::Disabled, false, true, ConsentStatus::Required},
      {"under age in the EEA", DebugGeography::EEA, true, true, ConsentStatus::NotRequired},
  };
  for (const Case& c : cases) {
    SandboxAdSettings settings;
    settings.inEea = c.livesInEea;
    SandboxAdWorld sandbox(settings);
    EXPECT_EQ(sandbox.ads->consent().Status(), ConsentStatus::NotYet) << c.name;
    const Updated updated = Update(sandbox, Pretending(c.geography, c.underAge));
    ASSERT_TRUE(updated.answered) << c.name;
    EXPECT_FALSE(updated.error) << c.name;
    EXPECT_EQ(sandbox.ads->consent().Status(), c.status) << c.name;
    // A form is on offer exactly when consent is required, which is why other tests update with
    // the EEA before loading one.
    EXPECT_EQ(sandbox.ads->consent().IsConsentFormAvailable(), c.status == ConsentStatus::Required) << c.name;
  }
}

TEST(SandboxConsentTest, AnUpdateOfflineFailsWithANetworkError) {
  SandboxAdWorld sandbox;
  sandbox.network->online = false;
  const Updated updated = Update(sandbox, Pretending(DebugGeography::EEA));
  ASSERT_TRUE(updated.error);
  EXPECT_EQ(updated.error->errorCode, FormErrorCode::kNetworkError);
  // A failed update leaves the status unknown and does not fall back to "not required".
  EXPECT_EQ(sandbox.ads->consent().Status(), ConsentStatus::NotYet);
}

// The game's flow: load the form, show it while consent is required, load again after it
// is dismissed, and stop once it is obtained.
TEST(SandboxConsentTest, TheFormIsAnsweredOnceAndConsentIsObtained) {
  SandboxAdWorld sandbox;
  Update(sandbox, Pretending(DebugGeography::EEA));
  std::shared_ptr<ConsentForm> form;
  sandbox.ads->consent().LoadForm([&form](std::shared_ptr<ConsentForm> loaded, std::optional<FormError> error) {
    EXPECT_FALSE(error);
    form = std::move(loaded);
  });
  sandbox.Run(0.5);
  ASSERT_TRUE(form);
  int dismissals = 0;
  form->Show([&dismissals](std::optional<FormError> error) {
    EXPECT_FALSE(error);
    ++dismissals;
  });
  // Show() raises the dialog at once, with no frame in between, and the dismissal below likewise
  // arrives inside AnswerWith().
  ASSERT_TRUE(sandbox.ads->consentDialog().isUp());
  EXPECT_EQ(sandbox.ads->consentDialog().asker(), "Midnight Slice");
  // Declining still ends in Obtained: the status says the question was answered, not that the
  // player agreed.
  sandbox.ads->consentDialog().AnswerWith(false);
  EXPECT_EQ(dismissals, 1);
  EXPECT_EQ(sandbox.ads->consent().Status(), ConsentStatus::Obtained);
  Update(sandbox, Pretending(DebugGeography::EEA));
  EXPECT_EQ(sandbox.ads->consent().Status(), ConsentStatus::Obtained) << "the answer holds for the run";
}

// Both dialogs answered once stay answered on the device: the next launch asks neither.
TEST(SandboxConsentTest, TheDeviceRemembersTheAnswersForTheNextLaunch) {
  engine::MemoryPrefsStore store;
  {
    // Declared before the world that holds a pointer to it, so it is destroyed after it. The block
    // ends the first launch entirely, leaving just the store to carry the answers over.
    engine::PlayerPrefs device(store);
    SandboxAdWorld sandbox({}, &device);
    Update(sandbox, Pretending(DebugGeography::EEA));
    sandbox.ads->consent().LoadForm([](std::shared_ptr<ConsentForm> form, std::optional<FormError>) {
      // The form is shown from inside its load callback, and the test keeps no pointer to it while
      // the dialog waits.
      form->Show({});
    });
    sandbox.Run(0.5);
    sandbox.ads->consentDialog().AnswerWith(true);
    // A separate question with a separate answer; consent given to the form does not stand in for
    // it.
    sandbox.ads->max().ShowConsentDialog();
    sandbox.ads->consentDialog().AnswerWith(true);
    EXPECT_TRUE(sandbox.ads->max().HasUserConsent());
  }
  engine::PlayerPrefs device(store);
  SandboxAdWorld next({}, &device);
  // Remembered consent is there before a frame has run, whereas the form's status is read after an
  // update.
  EXPECT_TRUE(next.ads->max().HasUserConsent());
  Update(next, Pretending(DebugGeography::EEA));
  EXPECT_EQ(next.ads->consent().Status(), ConsentStatus::Obtained);

  // Made without preferences, so it starts unanswered although the store above holds both answers.
  SandboxAdWorld withoutAStore;
  EXPECT_FALSE(withoutAStore.ads->max().HasUserConsent()) << "nothing to remember in";
}

TEST(SandboxConsentTest, NoFormLoadsWhereNoneIsAvailable) {
  SandboxAdWorld sandbox;
  Update(sandbox, Pretending(DebugGeography::NotEEA));
  std::optional<FormError> failure;
  // Starts true so that a callback that did not run would fail the check below.
  bool gotForm = true;
  sandbox.ads->consent().LoadForm([&](std::shared_ptr<ConsentForm> loaded, std::optional<FormError> error) {
    gotForm = loaded != nullptr;
    failure = std::move(error);
  });
  sandbox.Run(0.5);
  EXPECT_FALSE(gotForm);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->errorCode, FormErrorCode::kInvalidOperation);
}

// With the settings answering for the player the dialog never shows; its answer comes a
// frame later, never inside the call that asked.
TEST(SandboxConsentTest, TheSettingsMayAnswerForThePlayer) {
  SandboxAdSettings settings;
  settings.consent = ConsentAnswer::Accept;
  SandboxAdWorld sandbox(settings);
  sandbox.ads->max().ShowConsentDialog();
  EXPECT_FALSE(sandbox.ads->consentDialog().isUp());
  // Still false right after the call: callers must not expect the answer on return, even when no
  // dialog is shown.
  EXPECT_FALSE(sandbox.ads->max().HasUserConsent());
  sandbox.Run(0.1);
  EXPECT_TRUE(sandbox.ads->max().HasUserConsent());
}

TEST(SandboxConsentTest, QuestionsAskedTogetherAreAnsweredInTurn) {
  SandboxAdWorld sandbox;
  Update(sandbox, Pretending(DebugGeography::EEA));
  std::shared_ptr<ConsentForm> form;
  sandbox.ads->consent().LoadForm([&form](auto loaded, auto) { form = std::move(loaded); });
  sandbox.Run(0.5);
  form->Show({});
  // Asked while the form is still up, so it waits its turn instead of replacing the first
  // question.
  sandbox.ads->max().ShowConsentDialog();
  EXPECT_EQ(sandbox.ads->consentDialog().asker(), "Midnight Slice");
  sandbox.ads->consentDialog().AnswerWith(true);
  // Answering the first question brings up the next one inside the same call, with no frame in
  // between.
  EXPECT_EQ(sandbox.ads->consentDialog().asker(), "AppLovin MAX");
  sandbox.ads->consentDialog().AnswerWith(true);
  EXPECT_FALSE(sandbox.ads->consentDialog().isUp());
  EXPECT_TRUE(sandbox.ads->max().HasUserConsent());
}

}  // namespace
}  // namespace sdk
