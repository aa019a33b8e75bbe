/*
 * Fakes of the ad networks, the consent service and the event log that do next to nothing by
 * themselves, so a test decides when and how each outside answer arrives. The MAX fake turns calls
 * into text lines and reads its answers from public flags. The AdMob fake parks load callbacks in
 * queues, and filling one hands the same ad object to the waiting code and to the test, which can
 * then close it or pay its reward. The consent fake holds just the latest callback of each kind
 * for the test to call. Callbacks and events run on the caller's stack, without a thread or a
 * delay.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/AdMob.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/ads/Consent.h"
#include "sdk/ads/Max.h"

namespace game::test {

// The mediation network as a test drives it: it says an ad is ready when told, keeps every
// call as a line ("ShowInterstitial inter-unit") and raises its events when the test does.
class FakeMax final : public sdk::MaxSdk {
 public:
  // The three ready flags ignore the unit asked about, and a show does not clear them: an ad stays
  // ready until the test sets the flag back.
  bool interstitialReady = false;
  bool rewardedReady = false;
  bool appOpenReady = false;
  bool consent = true;
  // Calls in the order they came. Readiness queries and consent reads or writes leave no line, so
  // a test may compare the whole list without allowing for them.
  std::vector<std::string> calls;

  void InitializeSdk() override { Call("InitializeSdk"); }
  // True from the start, even before InitializeSdk is called; the start-up event comes separately,
  // from Initialized().
  bool IsInitialized() const override { return true; }
  bool HasUserConsent() const override { return consent; }
  void SetHasUserConsent(bool hasUserConsent) override { consent = hasUserConsent; }
  void ShowConsentDialog() override { Call("ShowConsentDialog"); }

  void LoadInterstitial(std::string_view unit) override { Call("LoadInterstitial", unit); }
  bool IsInterstitialReady(std::string_view) const override { return interstitialReady; }
  void ShowInterstitial(std::string_view unit, std::string_view placement) override {
    Call("ShowInterstitial", unit, placement);
  }
  void LoadRewardedAd(std::string_view unit) override { Call("LoadRewardedAd", unit); }
  bool IsRewardedAdReady(std::string_view) const override { return rewardedReady; }
  void ShowRewardedAd(std::string_view unit, std::string_view placement) override {
    Call("ShowRewardedAd", unit, placement);
  }
  void LoadAppOpenAd(std::string_view unit) override { Call("LoadAppOpenAd", unit); }
  bool IsAppOpenAdReady(std::string_view) const override { return appOpenReady; }
  void ShowAppOpenAd(std::string_view unit, std::string_view placement) override {
    Call("ShowAppOpenAd", unit, placement);
  }

  // The position is left out of the line, so a test cannot check through calls where a MAX view
  // was placed.
  void CreateBanner(std::string_view unit, sdk::MaxAdViewPosition) override { Call("CreateBanner", unit); }
  void SetBannerPlacement(std::string_view unit, std::string_view placement) override {
    Call("SetBannerPlacement", unit, placement);
  }
  void ShowBanner(std::string_view unit) override { Call("ShowBanner", unit); }
  void HideBanner(std::string_view unit) override { Call("HideBanner", unit); }
  void DestroyBanner(std::string_view unit) override { Call("DestroyBanner", unit); }
  void CreateMRec(std::string_view unit, sdk::MaxAdViewPosition) override { Call("CreateMRec", unit); }
  void SetMRecPlacement(std::string_view unit, std::string_view placement) override {
    Call("SetMRecPlacement", unit, placement);
  }
  void ShowMRec(std::string_view unit) override { Call("ShowMRec", unit); }
  void HideMRec(std::string_view unit) override { Call("HideMRec", unit); }
  void DestroyMRec(std::string_view unit) override { Call("DestroyMRec", unit); }

  // InitializeSdk only records its call, so a test has to call this to let start-up go on.
  void Initialized() { OnSdkInitializedEvent.Raise(sdk::MaxSdkConfiguration{true, "DE"}); }
  // Counts the lines that begin with the given text; rfind with position 0 tries no other place.
  // "ShowInterstitial" therefore matches both "ShowInterstitial inter-unit" and the same line with
  // a "[placement]" behind it, giving 2 for that pair. Add the unit or placement to narrow the
  // count.
  int Count(std::string_view call) const {
    int count = 0;
    for (const std::string& line : calls) count += line.rfind(call, 0) == 0 ? 1 : 0;
    return count;
  }

 private:
  // Empty parts are dropped together with their separators: a name, unit "u" and placement "p"
  // give "Name u [p]", and without the placement just "Name u". Tests compare these strings
  // exactly, so a change of format breaks them.
  void Call(std::string_view name, std::string_view unit = {}, std::string_view placement = {}) {
    std::string line(name);
    if (!unit.empty()) line += " " + std::string(unit);
    if (!placement.empty()) line += " [" + std::string(placement) + "]";
    calls.push_back(line);
  }
};

// A loaded full-screen ad of the first network: it counts its shows, and the test closes
// it, fails it or pays its reward.
template <class Base>
class FakeFullScreenAd : public Base {
 public:
  explicit FakeFullScreenAd(std::string unit) : unit_(std::move(unit)) {}
  const std::string& AdUnitId() const override { return unit_; }
  // An ad is good for one show: the first Show() raises shows to 1 and this turns false. Show()
  // itself does not check it, so a second show still counts and a test can catch it.
  bool CanShowAd() const override { return shows == 0; }

  int shows = 0;
  // Filled by FakeRewarded::Show; for the other ads it stays empty unless a test sets it.
  std::function<void(const sdk::AdReward&)> onReward;

  // The base class depends on the template parameter, so its event is only found through this->.
  void Close() { this->OnAdFullScreenContentClosed.Raise(); }
  // Does nothing before the show or when the show was given an empty callback. The callback is
  // kept, so a second call pays again.
  void EarnReward() const {
    if (onReward) onReward(sdk::AdReward{"coins", 1});
  }

 protected:
  std::string unit_;
};

class FakeInterstitial final : public FakeFullScreenAd<sdk::InterstitialAd> {
 public:
  using FakeFullScreenAd::FakeFullScreenAd;
  void Show() override { ++shows; }
};

class FakeAppOpen final : public FakeFullScreenAd<sdk::AppOpenAd> {
 public:
  using FakeFullScreenAd::FakeFullScreenAd;
  void Show() override { ++shows; }
};

class FakeRewarded final : public FakeFullScreenAd<sdk::RewardedAd> {
 public:
  using FakeFullScreenAd::FakeFullScreenAd;
  void Show(std::function<void(const sdk::AdReward&)> reward) override {
    ++shows;
    onReward = std::move(reward);
  }
};

class FakeBannerView final : public sdk::BannerView {
 public:
  FakeBannerView(std::string unit, sdk::AdSize size, sdk::AdPosition position)
      : position(position), unit_(std::move(unit)), size_(size) {}
  const std::string& AdUnitId() const override { return unit_; }
  sdk::AdSize Size() const override { return size_; }
  void LoadAd(const sdk::AdRequest&) override { ++loads; }
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  void SetPosition(sdk::AdPosition at) override { position = at; }

  // A new view starts in sight, so a test that finds it hidden knows the code under test called
  // Hide().
  bool visible = true;
  int loads = 0;
  sdk::AdPosition position;

 private:
  std::string unit_;
  sdk::AdSize size_;
};

// The first network as a test drives it: each load waits until the test fills it with an
// ad or fails it; banner views are kept in the order they were made.
class FakeAdMob final : public sdk::AdMob {
 public:
  // Calls back before returning, so whatever the callback starts, such as the first loads, has
  // been requested by the time Initialize ends.
  void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
  void SetRaiseAdEventsOnMainThread(bool) override {}

  void LoadInterstitial(std::string_view unit, const sdk::AdRequest&,
                        sdk::AdLoadCallback<sdk::InterstitialAd> done) override {
    interstitialLoads.push_back({std::string(unit), std::move(done)});
  }
  void LoadRewarded(std::string_view unit, const sdk::AdRequest&, sdk::AdLoadCallback<sdk::RewardedAd> done) override {
    rewardedLoads.push_back({std::string(unit), std::move(done)});
  }
  // The callback is dropped and just the request counted, so this kind of load is never answered.
  void LoadRewardedInterstitial(std::string_view, const sdk::AdRequest&,
                                sdk::AdLoadCallback<sdk::RewardedInterstitialAd>) override {
    ++rewardedInterstitialLoads;
  }
  void LoadAppOpen(std::string_view unit, const sdk::AdRequest&, sdk::AdLoadCallback<sdk::AppOpenAd> done) override {
    appOpenLoads.push_back({std::string(unit), std::move(done)});
  }
  // The test's list shares ownership of the view, so it can still be examined after the code under
  // test has let go of it.
  std::shared_ptr<sdk::BannerView> CreateBannerView(std::string_view unit, sdk::AdSize size,
                                                    sdk::AdPosition position) override {
    auto view = std::make_shared<FakeBannerView>(std::string(unit), size, position);
    views.push_back(view);
    return view;
  }

  template <class Ad>
  struct Load {
    // An owned copy, since the string_view passed to the load may not outlive that call.
    std::string unit;
    sdk::AdLoadCallback<Ad> done;
  };

  // Answers the oldest waiting load with a fresh ad (none when nothing waits).
  std::shared_ptr<FakeInterstitial> FillInterstitial() { return Fill<FakeInterstitial>(interstitialLoads); }
  std::shared_ptr<FakeRewarded> FillRewarded() { return Fill<FakeRewarded>(rewardedLoads); }
  std::shared_ptr<FakeAppOpen> FillAppOpen() { return Fill<FakeAppOpen>(appOpenLoads); }
  // Answers the oldest waiting load with no ad and the given error; an empty queue is left alone.
  // The test passes the queue itself, for example interstitialLoads, to choose the kind of ad.
  template <class Ad>
  static void Fail(std::deque<Load<Ad>>& loads, int code, const std::string& message) {
    if (loads.empty()) return;
    // Taken off the queue before the callback runs, so a load requested from inside the callback
    // joins a queue that no longer holds this one.
    Load<Ad> load = std::move(loads.front());
    loads.pop_front();
    load.done(nullptr, sdk::AdError{code, message});
  }

  std::deque<Load<sdk::InterstitialAd>> interstitialLoads;
  std::deque<Load<sdk::RewardedAd>> rewardedLoads;
  std::deque<Load<sdk::AppOpenAd>> appOpenLoads;
  int rewardedInterstitialLoads = 0;
  std::vector<std::shared_ptr<FakeBannerView>> views;

 private:
  // Fake must derive from Ad for the pointer to convert. The callback runs before the ad is
  // returned, so handlers it attaches are in place when the test calls Close() or EarnReward().
  template <class Fake, class Ad>
  static std::shared_ptr<Fake> Fill(std::deque<Load<Ad>>& loads) {
    if (loads.empty()) return nullptr;
    Load<Ad> load = std::move(loads.front());
    loads.pop_front();
    auto ad = std::make_shared<Fake>(load.unit);
    load.done(ad, std::nullopt);
    return ad;
  }
};

// The consent service as a test drives it: it answers the update when told to.
class FakeConsent final : public sdk::ConsentService {
 public:
  // A second update replaces the callback of the first; unlike the AdMob loads, nothing queues
  // here.
  void Update(const sdk::ConsentRequestParameters& parameters,
              std::function<void(std::optional<sdk::FormError>)> done) override {
    request = parameters;
    update = std::move(done);
  }
  bool IsConsentFormAvailable() const override { return formAvailable; }
  sdk::ConsentStatus Status() const override { return status; }
  void LoadForm(std::function<void(std::shared_ptr<sdk::ConsentForm>, std::optional<sdk::FormError>)> done) override {
    ++formLoads;
    loadForm = std::move(done);
  }

  // Empty until Update is called, which tells a test whether consent was asked for at all.
  std::optional<sdk::ConsentRequestParameters> request;
  std::function<void(std::optional<sdk::FormError>)> update;
  std::function<void(std::shared_ptr<sdk::ConsentForm>, std::optional<sdk::FormError>)> loadForm;
  bool formAvailable = true;
  // Stays as set: answering the update or the form does not change it, so a test sets the new
  // status itself before calling back.
  sdk::ConsentStatus status = sdk::ConsentStatus::Required;
  int formLoads = 0;
};

// The named-events service, keeping each event with its parameters.
class RecordedEvents final : public sdk::EventAnalytics {
 public:
  struct Sent {
    std::string name;
    sdk::EventParameters parameters;
  };
  // The switch is ignored, so events are recorded even after collection is turned off.
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view name, const sdk::EventParameters& parameters) override {
    sent.push_back({std::string(name), parameters});
  }
  std::vector<Sent> sent;
};

}  // namespace game::test
