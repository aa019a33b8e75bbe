/*
 * Builds a complete small kitchen in code and lets tests play it as a player would. The
 * constructor sets up services, sound, tutorial, buttons, registry and hands; the builder methods
 * then add items one by one, each stepping a frame so that the item is active on return. Aim, Tap
 * and Use stand in for looking and pressing, and Frames and Seconds move time. Sounds go to a
 * recording device that is read through PlaysOf. Some state is static and shared between scenes,
 * so it is reset around each one.
 */
#include "kitchen/KitchenTestScene.h"

#include <cmath>

namespace game::test {
namespace {

SoundClip Clip(const std::string& name) {
  // The name matters and the sound does not: the samples are silence, and PlaysOf finds plays by
  // this name.
  return engine::AudioClip::Create(name, std::vector<std::int16_t>(100), 1, 1000);
}

void LoadKitchenClips() {
  GameSounds::notSelected = Clip("notSelected");
  GameSounds::MicrowaveOpenClosed = Clip("MicrowaveOpenClosed");
  GameSounds::MicrowaveSound = Clip("MicrowaveSound");
  GameSounds::MicrowaveTimerSound = Clip("MicrowaveTimerSound");
  GameSounds::doorOpen = Clip("doorOpen");
  GameSounds::doorClosed = Clip("doorClosed");
  GameSounds::shutter = Clip("shutter");
}

engine::AudioSource& QuietSource(engine::World& world, engine::GameObject& parent,
                                 const std::string& name) {
  auto& source =
      world.CreateGameObject(name, &parent.transform()).AddComponent<engine::AudioSource>();
  // Keeps the source from sounding by itself, which would add plays that no test caused.
  source.playOnAwake = false;
  return source;
}

}  // namespace

// The world takes ownership of both the preferences and the device, and the scene keeps references
// to them.
KitchenTestScene::KitchenTestScene()
    : preferences(world.AddService(
          std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()))),
      device(engine::AudioSystem::Of(world).SetDevice(
          std::make_unique<engine::RecordingAudioDevice>())) {
  // Loader and services outlive a scene, so what an earlier test left there is cleared before this
  // scene installs its own.
  SoundsLoader::ResetForTests();
  Services::ResetForTests();
  Services::Install(preferences);
  LoadKitchenClips();
  world.CreateGameObject("Listener").AddComponent<engine::AudioListener>();

  engine::ObjectBuilder sound(world, "SoundManager");
  engine::AudioSource& effects = QuietSource(world, sound.object(), "Sfx");
  engine::AudioSource& interface = QuietSource(world, sound.object(), "UiSfx");
  sound.Add<SoundManager>([&](SoundManager& manager) {
    // Both sources must exist before the manager is added, because it is wired to them here.
    manager.sfxSourcePrefab = effects;
    manager.uiSfxSource = interface;
  });
  sound.Finish();

  ads = engine::ObjectBuilder(world, "AdsManager")
            .Add<RecordingAdsManager>()
            .Finish()
            .GetComponent<RecordingAdsManager>();

  engine::GameObject& arrowObject = engine::ObjectBuilder(world, "TutorialArrow")
                                        .Add<TutorialArrow>([&](TutorialArrow& arrow) {
                                          for (int step = 0; step < kTutorialSteps; ++step) {
                                            arrow.targets.push_back(
                                                &world.CreateGameObject("Target" + std::to_string(step))
                                                     .transform());
                                          }
                                        })
                                        .Finish();
  tutorial = arrowObject.GetComponent<TutorialArrow>();

  engine::Button& task = MakeButton("TaskButton");
  engine::Button& pick = MakeButton("PickButton");
  engine::Button& drop = MakeButton("DropButton");
  skipOvenButton = &MakeButton("SkipOvenButton");
  // Hidden from the start, so a button that shows later was shown by the game in answer to a
  // selection.
  for (engine::Button* button : {&task, &pick, &drop, skipOvenButton}) {
    button->gameObject().SetActive(false);
  }
  myPan = &world.CreateGameObject("MyPan");
  myPan->SetActive(false);
  adIcon = &world.CreateGameObject("AdIcon");
  adIcon->SetActive(false);
  registry = engine::ObjectBuilder(world, "GamePLayManager")
                 .Add<GamePLayManager>([&](GamePLayManager& manager) {
                   manager.taskButton = task;
                   manager.pickButton = pick;
                   manager.dropButton = drop;
                   manager.myPan = myPan;
                   // Tutorial, buttons and icons are made above because the registry takes them
                   // here.
                   manager.tutorialArrow = tutorial;
                   manager.adIcon = adIcon;
                   manager.SkipOvenTimeButton = skipOvenButton;
                 })
                 .Finish()
                 .GetComponent<GamePLayManager>();

  engine::GameObject& player = world.CreateGameObject("Player");
  engine::GameObject& hand = world.CreateGameObject("Hand", &player.transform());
  hand.transform().SetLocalPosition({0.3f, -0.3f, 0.5f});
  hands = engine::ObjectBuilder(world, "PizzaHolder")
              .Add<PizzaHolder>([&](PizzaHolder& holder) { holder.handTransform = hand.transform(); })
              .Finish()
              .GetComponent<PizzaHolder>();
  // Lets the new components go through their first frame, then drops whatever they played, so
  // tests count from zero.
  Frames(1);
  ClearPlays();
}

KitchenTestScene::~KitchenTestScene() { SoundsLoader::ResetForTests(); }

engine::Button& KitchenTestScene::MakeButton(const std::string& name) {
  return world.CreateGameObject(name).AddComponent<engine::Button>();
}

SelectableItem& KitchenTestScene::AddItem(engine::ObjectBuilder& builder, ItemType type) {
  builder.Add<SelectableItem>([type](SelectableItem& item) { item.itemType = type; });
  engine::GameObject& object = builder.Finish();
  // This makes building an item advance the clock by one frame, which matters when a test builds
  // one in the middle of a timed action.
  Frames(1);  // first activation
  return *object.GetComponent<SelectableItem>();
}

SelectableItem& KitchenTestScene::Item(ItemType type, const std::string& name) {
  engine::ObjectBuilder builder(world, name);
  // The shared counter gives each new item its own x, and each kind has its own z, so items do not
  // stand inside one another.
  builder.At({float(++built_), 1, 10});
  return AddItem(builder, type);
}

SelectableItem& KitchenTestScene::Dough(const std::string& name) {
  engine::GameObject& table = world.CreateGameObject(name + "Table");
  table.transform().SetPosition({float(++built_), 1, 2});
  engine::ObjectBuilder builder(world, name, table);
  builder.At({0, 0.1f, 0}).Add<Pizza>([](Pizza& pizza) { pizza.state = Pizza::pizzaState::Dough; });
  return AddItem(builder, ItemType::Pizza);
}

engine::GameObject& KitchenTestScene::StageVisual(engine::Transform& pan, const std::string& name,
                                                  Pizza::pizzaState state, bool shown) {
  engine::ObjectBuilder builder(world, name, &pan);
  builder.At({0, 0.02f, 0}).Add<Pizza>([state](Pizza& pizza) { pizza.state = state; });
  // Set before Finish, so a hidden visual is never active for a frame.
  if (!shown) builder.Inactive();
  return builder.Finish();
}

SelectableItem& KitchenTestScene::MakingPan(const std::string& name) {
  engine::ObjectBuilder builder(world, name);
  builder.At({float(++built_), 1, 0});
  // The object is available before the builder finishes, so the visuals can be attached to it and
  // handed to the PizzaPan.
  engine::Transform& pan = builder.object().transform();
  const std::array<Pizza::pizzaState, 4> stages = {
      Pizza::pizzaState::Dough, Pizza::pizzaState::Sauce, Pizza::pizzaState::Cheese,
      Pizza::pizzaState::Toppings};
  std::vector<engine::Ref<engine::GameObject>> visuals;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    // Index i holds stage i + 1, the order that a pan's pizzaState relies on: state 1 shows the
    // dough at index 0.
    visuals.push_back(&StageVisual(pan, name + "Stage" + std::to_string(i + 1), stages[i], false));
  }
  builder.Add<PizzaPan>([&](PizzaPan& p) { p.placedPizzas = visuals; });
  return AddItem(builder, ItemType::PizzaPan);
}

SelectableItem& KitchenTestScene::SalePan(const std::string& name) {
  engine::ObjectBuilder builder(world, name);
  builder.At({float(++built_), 1, -2});
  engine::Transform& pan = builder.object().transform();
  engine::GameObject& baked = StageVisual(pan, name + "Baked", Pizza::pizzaState::Baked, false);
  engine::GameObject& cutter = world.CreateGameObject(name + "Cutter", &pan);
  cutter.transform().SetLocalPosition({0.3f, 0.1f, 0});
  builder.Add<PizzaPan>([&](PizzaPan& p) {
    p.SalePan = true;
    // A single visual, since a sale pan takes finished pizzas and has no stages to show.
    p.placedPizzas = {&baked};
    p.Cutter = &cutter;
    // Positions and rotations belong together by index. The first two are opposite corners at 45
    // degrees, the last two the other diagonal at 135.
    p.cutterPositions = {{-0.1f, 0.05f, 0.1f}, {0.1f, 0.05f, -0.1f}, {0.1f, 0.05f, 0.1f},
                         {-0.1f, 0.05f, -0.1f}};
    p.cutterRotations = {{0, 45, 0}, {0, 45, 0}, {0, 135, 0}, {0, 135, 0}};
  });
  return AddItem(builder, ItemType::PizzaPan);
}

SelectableItem& KitchenTestScene::IngredientItem(int state, const std::string& name) {
  engine::GameObject& shelf = world.CreateGameObject(name + "Shelf");
  shelf.transform().SetPosition({float(++built_), 1.2f, 1});
  engine::ObjectBuilder builder(world, name, shelf);
  builder.At({0, 0.05f, 0}).Add<Ingredient>([state](Ingredient& i) { i.state = state; });
  return AddItem(builder, ItemType::Ingredients);
}

SelectableItem& KitchenTestScene::OvenItem(float cookTime) {
  // The names are fixed, and the random player looks up both oven and door by them, so a scene
  // should have one oven.
  engine::ObjectBuilder builder(world, "Oven");
  builder.At({0, 1, 4});
  engine::Transform& body = builder.object().transform();
  engine::GameObject& slot = world.CreateGameObject("PizzaSlot", &body);
  StageVisual(slot.transform(), "BakedPizza", Pizza::pizzaState::Baked, false);
  engine::GameObject& light = world.CreateGameObject("OvenLight", &body);
  light.SetActive(false);
  engine::Text& timer = world.CreateGameObject("OvenTimerText").AddComponent<engine::Text>();

  engine::ObjectBuilder doorBuilder(world, "OvenDoor", &body);
  // The door is finished first because the oven takes its transform below.
  doorBuilder.Add<SelectableItem>([](SelectableItem& item) { item.itemType = ItemType::OvenDoor; });
  engine::GameObject& door = doorBuilder.Finish();

  builder.Add<Oven>([&](Oven& oven) {
    oven.pizzaSlot = slot.transform();
    oven.ovenLight = &light;
    oven.cookTime = cookTime;
    oven.timerText = timer;
    oven.doorTransform = door.transform();
  });
  SelectableItem& item = AddItem(builder, ItemType::Oven);
  Oven& oven = OvenOf(item);
  // Filled in after AddItem, since the oven's own SelectableItem exists only from then on. The
  // oven has therefore run one frame with this list empty.
  oven.OvenRelatedSelectableItems = {&item, door.GetComponent<SelectableItem>()};
  return item;
}

SelectableItem& KitchenTestScene::Box(const std::string& name, const engine::Vector3& size) {
  engine::ObjectBuilder builder(world, name);
  builder.At({float(++built_), 1, -4}).Scale(size).Add<PizzaBox>();
  // The lid must stay the first child: the random player reads one child as an empty box and a
  // second one as the pizza.
  engine::GameObject& lid = world.CreateGameObject(name + "Lid", &builder.object().transform());
  lid.transform().SetLocalEulerAngles({90, 0, 0});
  return AddItem(builder, ItemType::PizzaBox);
}

SelectableItem& KitchenTestScene::Drink(const std::string& tag, const std::string& name,
                                        const engine::Vector3& size) {
  engine::ObjectBuilder builder(world, name);
  builder.At({float(++built_), 1, 6}).Scale(size).Tag(tag).Add<ColdDrink>();
  return AddItem(builder, ItemType::coldDrink);
}

SelectableItem& KitchenTestScene::Counter(CustomerNPC::Order order, const std::string& name) {
  engine::ObjectBuilder builder(world, name);
  builder.At({float(++built_), 1, 8});
  engine::Transform& top = builder.object().transform();
  // Made ahead of the drink slots, so it is child 0 of the counter and the slots are 1 and 2. The
  // component is given the slots but not this point.
  world.CreateGameObject(name + "StandPoint", &top);
  std::vector<engine::Ref<engine::Transform>> slots;
  for (int i = 1; i <= 2; ++i) {
    slots.push_back(&world.CreateGameObject(name + "DrinkSlot" + std::to_string(i), &top).transform());
  }
  builder.Add<OrderCounter>([&](OrderCounter& counter) { counter.coldDrinkPos = slots; });
  SelectableItem& item = AddItem(builder, ItemType::CustomerNPC);

  engine::GameObject& body = world.CreateGameObject(name + "Customer");
  engine::GameObject& hand = world.CreateGameObject(name + "CustomerHand", &body.transform());
  // Each call replaces the customer kept by the scene, so with several counters it is the one made
  // last.
  customer = &body.AddComponent<CustomerNPC>();
  customer->handTransform = hand.transform();
  customer->order = order;
  customer->totalPizza = order.pizza;
  customer->totaldrink = order.soda;
  OrderCounter& counter = *item.GetComponent<OrderCounter>();
  customer->orderCounter = counter;
  // Comes last, when hand, order and totals are set, so the counter receives a customer ready to
  // be served.
  counter.AddCustomer(*customer);
  return item;
}

engine::GameObject& KitchenTestScene::HeldPizza(Pizza::pizzaState state) {
  engine::GameObject& pizza = engine::ObjectBuilder(world, "Carrier")
                                  .Add<Pizza>([state](Pizza& p) { p.state = state; })
                                  .Finish();
  // Goes straight to the hands without aiming or a button, and steps no frame, so a test can use
  // the pizza at the very moment it is picked up.
  hands->PickUpPizza(pizza);
  return pizza;
}

void KitchenTestScene::Aim(SelectableItem& item) {
  // The old target is released before the new one is selected, so its buttons do not linger.
  // Aiming at the same item again deselects and selects it anew.
  if (aimed_) aimed_->OnDeselect();
  aimed_ = &item;
  item.OnSelect();
}

void KitchenTestScene::AimAway() {
  if (aimed_) aimed_->OnDeselect();
  // Cleared so that a second call does not deselect the same item twice.
  aimed_ = nullptr;
}

engine::Button& KitchenTestScene::ButtonOf(Press button) const {
  switch (button) {
    case Press::Task: return *registry->taskButton;
    case Press::Pick: return *registry->pickButton;
    case Press::Drop: return *registry->dropButton;
  }
  // Reached just for a value outside the enum; the function has to return some button.
  return *registry->taskButton;
}

bool KitchenTestScene::Shown(Press button) const {
  // The buttons have no parent, so their own active flag is enough to tell whether they show.
  return ButtonOf(button).gameObject().activeSelf();
}

void KitchenTestScene::Tap(Press button) {
  engine::Button& pressed = ButtonOf(button);
  if (!pressed.gameObject().activeSelf()) {
    // Records a failure without stopping the test, and the hidden button is not pressed.
    ADD_FAILURE() << pressed.name() << " is not shown";
    return;
  }
  pressed.Press();
}

void KitchenTestScene::Use(SelectableItem& item) {
  Aim(item);
  // The order is a priority: with Pick and Drop both shown, Pick is pressed. One press at most is
  // made, and the item stays aimed at.
  for (Press button : {Press::Task, Press::Pick, Press::Drop}) {
    if (Shown(button)) {
      ButtonOf(button).Press();
      return;
    }
  }
  ADD_FAILURE() << item.name() << " shows no button";
}

void KitchenTestScene::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(kFrame);
}

// Rounds up, so at least the asked time passes: 30.2 frames become 31. The tolerance keeps a
// quotient such as 30.0000000001 at 30.
void KitchenTestScene::Seconds(double seconds) { Frames(int(std::ceil(seconds / kFrame - 1e-9))); }

int KitchenTestScene::PlaysOf(const std::string& clip) {
  // A step of zero length delivers pending sounds without moving the clock.
  world.Step(0);  // sounds reach the device in the frame's audio phase
  return int(device.PlaysOf(clip).size());
}

void KitchenTestScene::ClearPlays() {
  // Delivers pending sounds first, as they would otherwise reach the device after the clearing and
  // be counted later.
  world.Step(0);
  device.ClearPlays();
}

}  // namespace game::test
