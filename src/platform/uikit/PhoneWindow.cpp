/*
 * Runs the phone's window. stack_ is a stack of screens: entry 0 is the root or the selected tab's
 * screen, and each later entry was pushed or presented on the one below it. Around the stack sit a
 * back button, an optional tab bar and at most one alert overlay. Presenting, dismissing and
 * switching tabs call viewWillAppear and viewWillDisappear at once, then queue viewDidAppear and
 * viewDidDisappear through enqueue, which settle runs on a later event-loop pass; screens that are
 * removed are deleted only in that queued step. layoutScreens runs after every change to decide
 * which screens show and in what order. Taps and queued steps go through runAction, which wraps
 * them in the store's ActionScope and then reports a failed save.
 */
#include "platform/uikit/PhoneWindow.hpp"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

int FeedbackLog::bounceCount(const std::string& name) const {
  return int(std::count(bounces.begin(), bounces.end(), name));
}

// The presented alert, action sheet or menu: a dimmed cover with a card of actions.
class PhoneWindow::AlertOverlay : public QWidget {
 public:
  // The card is built once from the alert: title, trimmed message, an optional text field, then
  // one button per action, in order. Its size and place are fixed here, and resizeEvent resizes
  // only the cover.
  AlertOverlay(PhoneWindow& window, const AlertController& alert) : QWidget(&window) {
    setObjectName(QStringLiteral("qt_alertOverlay"));
    setGeometry(window.rect());
    auto* card = new View(this);
    card->setObjectName(QStringLiteral("qt_alertCard"));
    card->setBackgroundColor(QColor(248, 248, 250));
    card->setCornerRadius(14);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 18, 16, 10);
    layout->setSpacing(6);
    if (!alert.title.empty()) {
      auto* title = new Label(alert.title, card);
      title->setObjectName(QStringLiteral("qt_alertTitle"));
      title->setFont(uiFont("Avenir Next Demi Bold", 17));
      title->setAlignment(Qt::AlignHCenter);
      title->setNumberOfLines(0);
      layout->addWidget(title);
    }
    // Blank lines around the message would only push it away from its title.
    const auto first = alert.message.find_first_not_of("\n");
    const std::string shownMessage =
        first == std::string::npos
            ? std::string()
            : alert.message.substr(first, alert.message.find_last_not_of("\n") - first + 1);
    if (!shownMessage.empty()) {
      auto* message = new Label(shownMessage, card);
      message->setObjectName(QStringLiteral("qt_alertMessage"));
      message->setFont(uiFont("Avenir Next Regular", 13));
      message->setAlignment(Qt::AlignHCenter);
      message->setNumberOfLines(0);
      layout->addWidget(message);
    }
    if (alert.typedText) layout->addWidget(alertTextField(card, alert.typedText, alert.textPlaceholder));
    for (const auto& action : alert.actions) {
      auto* button = new Button(action.title, card);
      button->setObjectName(QString::fromStdString("qt_alertAction:" + action.title));
      button->setSystemImage(action.systemImage);
      button->setTitleColor(action.style == AlertActionStyle::Destructive ? QColor(255, 59, 48)
                                                                          : QColor(0, 122, 255));
      button->setTitleFont(uiFont(
          action.style == AlertActionStyle::Cancel ? "Avenir Next Demi Bold" : "Avenir Next Medium", 17));
      button->setMinimumHeight(40);
      const std::string title = action.title;
      // The title is copied into the handler, because the alert, and the action it came from, are
      // gone by the time answerAlert looks the title up.
      button->onTap([&window, title] { window.answerAlert(title); });
      layout->addWidget(button);
    }
    // Puts an 8-pixel gap just before the first button. With a title, a message and two actions
    // the layout holds 4 items, so the spacing goes in at index 4 - 2 = 2.
    if (!alert.actions.empty()) layout->insertSpacing(layout->count() - int(alert.actions.size()), 8);
    // An alert is a 290-wide card; a menu spans the window less 10 pixels on each side.
    const int cardWidth = alert.style == AlertStyle::Alert ? 290 : width() - 20;
    card->setFixedWidth(cardWidth);
    // Exactly as tall as its wrapped texts and buttons, so no spare height opens gaps.
    const int natural = layout->hasHeightForWidth() ? layout->totalHeightForWidth(cardWidth)
                                                    : layout->totalSizeHint().height();
    // The card is capped at 40 pixels less than the window's height.
    const int h = std::min(natural, height() - 40);
    card->setFixedHeight(h);
    // With an h of 200 in an 800-high window, an alert's card sits at y 300 and a menu's at y 576,
    // 24 above the bottom.
    const int y = alert.style == AlertStyle::Alert ? (height() - h) / 2 : height() - h - 24;
    card->move((width() - cardWidth) / 2, y);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Black at alpha 90 of 255 dims the screen beneath by about a third.
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
  }
  // The cover swallows taps so the screen beneath cannot be used while the alert is up.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

// The back button and tab bar are made once and only hidden; layoutScreens decides when each
// shows. The back button pops the top screen, which pop ignores unless that screen was pushed.
PhoneWindow::PhoneWindow(const Storyboard& storyboard, PlatformContext context, QWidget* parent)
    : QWidget(parent), storyboard_(storyboard), context_(context) {
  setFixedSize(kWidth, kHeight);
  setWindowTitle(QStringLiteral("Lumora"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  backButton_ = new Button("Back", this);
  backButton_->setObjectName(QStringLiteral("qt_navigationBack"));
  backButton_->setSystemImage("chevron.left");
  backButton_->setTitleFont(uiFont("Avenir Next Medium", 17));
  backButton_->setGeometry(4, 0, 100, 44);
  backButton_->hide();
  backButton_->onTap([this] {
    if (auto* top = topScreen()) pop(*top);
  });
  tabBar_ = new View(this);
  tabBar_->setObjectName(QStringLiteral("qt_tabBar"));
  tabBar_->setBackgroundColor(QColor(250, 250, 252));
  tabBar_->setBorder(0.5, QColor(209, 209, 214));
  tabBar_->hide();
}

PhoneWindow::~PhoneWindow() {
  // Screens die with the window; stop their timers first so nothing fires into them.
  for (auto& entry : stack_)
    if (entry.screen) entry.screen->invalidateTimers();
  for (auto& tab : tabs_)
    if (tab.screen) tab.screen->invalidateTimers();
}

// Checks each widget from this one up: a PhoneWindow ancestor, or a screen that has a window_ set,
// gives the answer. A widget in no window gives null, and runAsAction then runs its block
// directly.
PhoneWindow* PhoneWindow::forWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* window = qobject_cast<PhoneWindow*>(const_cast<QWidget*>(w))) return window;
    if (auto* screen = qobject_cast<const ViewController*>(w); screen && screen->window_)
      return screen->window_;
  }
  return nullptr;
}

std::unique_ptr<ViewController> PhoneWindow::instantiate(const std::string& className) const {
  return storyboard_.instantiate(className, context_.game);
}

ViewController* PhoneWindow::setRootScreen(const std::string& className) {
  auto screen = instantiate(className);
  // A null screen means either an unknown class or a screen that needs the game context; hasScreen
  // tells the two apart for the message.
  if (!screen) {
    storyboard_.fail(storyboard_.hasScreen(className) ? "screen " + className + " needs the game context"
                                                      : "unknown screen class " + className);
    return nullptr;
  }
  return setRootScreen(std::move(screen));
}

// Releasing the unique_ptr hands ownership to Qt parenting through attach, and retire later
// deletes the screen. The old screens are cleared before the new root is attached and put on the
// stack.
ViewController* PhoneWindow::setRootScreen(std::unique_ptr<ViewController> screen) {
  clearScreens();
  ViewController* root = screen.release();
  attach(*root);
  stack_.push_back(Entry{root, SegueKind::Modal, PresentationStyle::FullScreen});
  root->loadViewIfNeeded();
  return appearAsRoot(root);
}

void PhoneWindow::clearScreens() {
  // The alert goes first, since its presenter is retired with the stack.
  dismissAlert();
  for (auto& entry : stack_) retire(entry.screen);
  stack_.clear();
  clearTabs();
}

ViewController* PhoneWindow::appearAsRoot(ViewController* root) {
  root->viewWillAppear();
  layoutScreens();
  // viewDidAppear runs on a later pass, and the QPointer skips it when the root has been deleted
  // by then.
  QPointer<ViewController> guard(root);
  enqueue([guard] {
    if (guard) guard->viewDidAppear();
  });
  return root;
}

void PhoneWindow::clearTabs() {
  // The selected tab may have gone with the stack already; retiring it again is harmless.
  for (auto& tab : tabs_) {
    retire(tab.screen);
    if (tab.button) tab.button->deleteLater();
  }
  tabs_.clear();
  selectedTab_ = 0;
  tabBar_->hide();
}

// Every tab's screen is built before anything is cleared, so an unknown class fails with the
// current screens left in place. An out-of-range selected index falls back to 0.
ViewController* PhoneWindow::setRootTabs(const std::vector<TabItem>& tabs, std::size_t selected) {
  std::vector<std::unique_ptr<ViewController>> built;
  for (const TabItem& tab : tabs) {
    built.push_back(instantiate(tab.className));
    if (!built.back()) {
      storyboard_.fail(storyboard_.hasScreen(tab.className)
                           ? "screen " + tab.className + " needs the game context"
                           : "unknown screen class " + tab.className);
      return nullptr;
    }
  }
  if (built.empty()) return nullptr;
  if (selected >= built.size()) selected = 0;
  clearScreens();

  auto* bar = new QHBoxLayout;
  // The old layout is deleted first, because Qt refuses setLayout on a widget that already has
  // one.
  delete tabBar_->layout();
  tabBar_->setLayout(bar);
  bar->setContentsMargins(2, 3, 2, 10);
  bar->setSpacing(0);
  for (std::size_t i = 0; i < built.size(); ++i) {
    ViewController* screen = built[i].release();
    attach(*screen);
    // Each tab's screen starts hidden, and layoutScreens shows only the one in stack_[0].
    screen->hide();
    // A phone's tab: the icon above a small title, every tab an equal slot.
    auto* button = new Button(tabBar_);
    button->setObjectName(QString::fromStdString("qt_tab:" + tabs[i].title));
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The sign in the emoji face alone, without the emoji selector (U+FE0F), which that face
    // lacks: drawn in a text face, the selector made its line taller than the other tabs', its
    // title and sign lower.
    QString sign = QString::fromStdString(tabs[i].icon);
    sign.remove(QChar(0xFE0F));
    auto* icon = new Label(sign.toStdString(), button);
    icon->setObjectName(QString::fromStdString("qt_tabIcon:" + tabs[i].title));
    icon->setFont(emojiFont(uiFont("Avenir Next Medium", 22)));
    auto* caption = new Label(tabs[i].title, button);
    caption->setObjectName(QString::fromStdString("qt_tabTitle:" + tabs[i].title));
    caption->setFont(uiFont("Avenir Next Demi Bold", 11));
    for (Label* label : {icon, caption}) {
      label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      // The labels let mouse events through, so a tap on the icon or title reaches the button
      // beneath them.
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      column->addWidget(label);
    }
    button->onTap([this, i] { selectTab(i); });
    bar->addWidget(button, 1);
    tabs_.push_back(Tab{screen, tabs[i].title, button, caption});
  }
  selectedTab_ = selected;
  ViewController* root = tabs_[selected].screen;
  // Only the selected tab's screen goes on the stack; the others live in tabs_ alone until they
  // are selected.
  stack_.push_back(Entry{root, SegueKind::Modal, PresentationStyle::FullScreen});
  // The other tabs load when first shown: a launch makes only what it draws, and what must
  // observe from the start.
  for (std::size_t i = 0; i < tabs_.size(); ++i)
    if (i == selected || tabs[i].loadsAtLaunch) tabs_[i].screen->loadViewIfNeeded();
  return appearAsRoot(root);
}

ViewController* PhoneWindow::tabScreen(std::size_t index) const {
  return tabs_.at(index).screen;
}

bool PhoneWindow::selectTab(std::size_t index) {
  // A tab cannot change while a screen is presented over the root or an alert is up. Picking the
  // current tab succeeds without any appear or disappear calls.
  if (index >= tabs_.size() || stack_.size() != 1 || alert_) return false;
  if (index == selectedTab_) return true;
  QPointer<ViewController> hidden = stack_[0].screen;
  QPointer<ViewController> shown = tabs_[index].screen;
  if (!shown) return false;
  shown->loadViewIfNeeded();
  if (hidden) hidden->viewWillDisappear();
  shown->viewWillAppear();
  // The selected screen replaces entry 0 in place, so the stack never holds two tab screens at
  // once.
  stack_[0].screen = shown;
  selectedTab_ = index;
  layoutScreens();
  enqueue([shown, hidden] {
    if (shown) shown->viewDidAppear();
    if (hidden) hidden->viewDidDisappear();
  });
  return true;
}

ViewController* PhoneWindow::rootScreen() const {
  return stack_.empty() ? nullptr : stack_.front().screen.data();
}
ViewController* PhoneWindow::topScreen() const {
  return stack_.empty() ? nullptr : stack_.back().screen.data();
}

std::vector<ViewController*> PhoneWindow::screens() const {
  std::vector<ViewController*> result;
  for (const auto& entry : stack_) result.push_back(entry.screen);
  return result;
}

int PhoneWindow::indexOf(const ViewController& screen) const {
  for (std::size_t i = 0; i < stack_.size(); ++i)
    if (stack_[i].screen == &screen) return int(i);
  return -1;
}

void PhoneWindow::attach(ViewController& screen) {
  screen.window_ = this;
  // Parenting to the window makes Qt delete the screen with it. The geometry set here is replaced
  // by layoutScreens for pushed and tab screens.
  screen.setParent(this);
  screen.setGeometry(rect());
}

// Refuses, with a console message, when the presenter is not on the stack, when an alert is up, or
// when the presenter is not the top screen.
bool PhoneWindow::canPresentFrom(const ViewController& presenter, const std::string& what) {
  const int index = indexOf(presenter);
  if (index < 0) {
    consolePrint("Attempt to present " + what + " on " + presenter.className() +
                 ", whose view is not in the window hierarchy");
    return false;
  }
  if (alert_) {
    consolePrint("Attempt to present " + what + " on " + presenter.className() +
                 ", which is already presenting \"" + alert_->title + "\"");
    return false;
  }
  if (index != int(stack_.size()) - 1) {
    consolePrint("Attempt to present " + what + " on " + presenter.className() +
                 ", which is already presenting " + stack_[std::size_t(index) + 1].screen->className());
    return false;
  }
  return true;
}

bool PhoneWindow::performSegue(ViewController& source, const std::string& identifier) {
  const SegueRoute* route = storyboard_.route(source.className(), identifier);
  if (!route) {
    storyboard_.fail("unknown segue \"" + identifier + "\" from " + source.className());
    return false;
  }
  if (!storyboard_.hasScreen(route->destination)) {
    consolePrint("missing destination " + route->destination + " for segue \"" + identifier + "\" from " +
                 source.className());
    return false;
  }
  if (!canPresentFrom(source, route->destination)) return false;
  auto destination = instantiate(route->destination);
  if (!destination) {
    storyboard_.fail("screen " + route->destination + " needs the game context");
    return false;
  }
  // The log line reads "Source -identifier-> Destination". prepareForSegue runs before present
  // loads the destination's view, so the destination is built but not yet loaded when it is
  // prepared.
  segueLog_.push_back(source.className() + " -" + identifier + "-> " + route->destination);
  source.prepareForSegue(Segue{identifier, &source, destination.get()});
  return present(source, std::move(destination), route->style, route->kind);
}

bool PhoneWindow::present(ViewController& presenter, std::unique_ptr<ViewController> screen,
                          PresentationStyle style, SegueKind kind) {
  if (!screen) return false;
  // An empty class name becomes "ViewController", so the messages always name something.
  if (screen->className().empty()) screen->setClassName("ViewController");
  if (!canPresentFrom(presenter, screen->className())) return false;
  ViewController* destination = screen.release();
  attach(*destination);
  // A pushed screen always counts as full screen, whatever style the route gives.
  stack_.push_back(Entry{destination, kind, kind == SegueKind::Push ? PresentationStyle::FullScreen : style});
  destination->loadViewIfNeeded();
  const bool covers = stack_.back().style == PresentationStyle::FullScreen;
  // Only a full-screen destination makes the presenter disappear; a sheet leaves it drawn beneath,
  // so it gets no disappear calls.
  if (covers) presenter.viewWillDisappear();
  destination->viewWillAppear();
  layoutScreens();
  QPointer<ViewController> shown(destination), hidden(&presenter);
  enqueue([shown, hidden, covers] {
    if (shown) shown->viewDidAppear();
    if (covers && hidden) hidden->viewDidDisappear();
  });
  return true;
}

void PhoneWindow::removeFrom(int index) {
  // Removes stack_[index] and everything above it. Index 0, the root, and indexes past the end do
  // nothing.
  if (index <= 0 || index >= int(stack_.size())) return;
  ViewController* top = stack_.back().screen;
  ViewController* revealed = stack_[std::size_t(index) - 1].screen;
  bool covered = false;
  for (std::size_t i = std::size_t(index); i < stack_.size(); ++i)
    covered = covered || stack_[i].style == PresentationStyle::FullScreen;
  if (top) top->viewWillDisappear();
  if (covered && revealed) revealed->viewWillAppear();
  std::vector<QPointer<ViewController>> removed;
  for (std::size_t i = std::size_t(index); i < stack_.size(); ++i) {
    if (stack_[i].screen) stack_[i].screen->invalidateTimers();
    removed.push_back(stack_[i].screen);
  }
  stack_.resize(std::size_t(index));
  // An alert whose presenter was just removed is closed with it.
  if (alert_ && alertPresenter_ && indexOf(*alertPresenter_) < 0) dismissAlert();
  for (auto& screen : removed)
    if (screen) screen->hide();
  layoutScreens();
  QPointer<ViewController> gone(top), back(revealed);
  enqueue([this, gone, back, covered, removed] {
    if (gone) gone->viewDidDisappear();
    if (covered && back) back->viewDidAppear();
    // The removed screens are deleted only in this queued step, after their viewDidDisappear.
    for (auto& screen : removed) retire(screen);
  });
}

// A screen presenting an alert closes only the alert. A screen with screens above it removes
// those. The top screen removes itself together with the screens pushed under it down to the one
// presented.
void PhoneWindow::dismiss(ViewController& screen) {
  const int index = indexOf(screen);
  if (index < 0) return;
  if (alert_ && alertPresenter_ == &screen) {
    dismissAlert();
    return;
  }
  if (index < int(stack_.size()) - 1) {
    removeFrom(index + 1);
    return;
  }
  // The screen itself goes, with the screens pushed under it down to the one presented.
  int base = index;
  while (base > 0 && stack_[std::size_t(base)].kind == SegueKind::Push) --base;
  if (base == 0) {
    // Pushed screens on the root itself: every one of them goes, back to the root.
    if (index > 0)
      removeFrom(1);
    else
      consolePrint("dismiss on " + screen.className() + ", which presents nothing and was not presented");
    return;
  }
  removeFrom(base);
}

void PhoneWindow::pop(ViewController& screen) {
  const int index = indexOf(screen);
  // Acts only on a pushed screen, removing it and anything above it.
  if (index > 0 && stack_[std::size_t(index)].kind == SegueKind::Push) removeFrom(index);
}

ViewController* PhoneWindow::presentingScreen(const ViewController& screen) const {
  const int index = indexOf(screen);
  return index > 0 ? stack_[std::size_t(index) - 1].screen.data() : nullptr;
}

ViewController* PhoneWindow::presentedScreen(const ViewController& screen) const {
  const int index = indexOf(screen);
  return index >= 0 && index + 1 < int(stack_.size()) ? stack_[std::size_t(index) + 1].screen.data()
                                                      : nullptr;
}

bool PhoneWindow::presentAlert(ViewController& presenter, AlertController alert) {
  if (!canPresentFrom(presenter, "alert \"" + alert.title + "\"")) return false;
  alert_ = std::move(alert);
  alertPresenter_ = &presenter;
  // The overlay is a child of the window, not of the screen, and is raised above everything.
  // canPresentFrom allows only one alert at a time.
  overlay_ = new AlertOverlay(*this, *alert_);
  overlay_->show();
  overlay_->raise();
  return true;
}

bool PhoneWindow::presentMenu(QWidget* anchor, const Menu& menu) {
  ViewController* top = topScreen();
  if (!top) return false;
  // A menu's items become the actions of a Menu-style sheet, a destructive item a destructive
  // action.
  AlertController sheet(menu.title, "", AlertStyle::Menu);
  for (const auto& item : menu.items)
    sheet.actions.push_back(
        AlertAction{item.title, item.destructive ? AlertActionStyle::Destructive : AlertActionStyle::Default,
                    item.handler, item.systemImage});
  (void)anchor;
  return presentAlert(*top, std::move(sheet));
}

const AlertController* PhoneWindow::presentedAlert() const {
  return alert_ ? &*alert_ : nullptr;
}

bool PhoneWindow::answerAlert(const std::string& actionTitle) {
  if (!alert_) return false;
  const AlertAction* action = alert_->action(actionTitle);
  if (!action) return false;
  // The handler is copied before dismissAlert resets alert_ and destroys the action it belongs to.
  // It runs after the overlay is gone, so it can present another alert.
  auto handler = action->handler;
  dismissAlert();
  if (handler) runAction(handler);
  return true;
}

void PhoneWindow::dismissAlert() {
  alert_.reset();
  alertPresenter_.clear();
  if (overlay_) {
    overlay_->hide();
    // deleteLater, because a tap on the overlay's own button leads here through answerAlert.
    overlay_->deleteLater();
    overlay_ = nullptr;
  }
}

void PhoneWindow::enqueue(std::function<void()> step) {
  pending_.push_back(std::move(step));
  // flushQueued_ marks a settle already scheduled, so every step queued in the same pass shares
  // one settle.
  if (!flushQueued_) {
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          flushQueued_ = false;
          settle();
        },
        Qt::QueuedConnection);
  }
}

void PhoneWindow::settle() {
  // A nested call returns at once; the outer loop runs whatever was queued meanwhile.
  if (settling_) return;
  settling_ = true;
  // Steps queued by these steps run too, as later passes of the event loop would.
  for (int guard = 0; !pending_.empty() && guard < 10000; ++guard) {
    auto step = std::move(pending_.front());
    pending_.pop_front();
    runAction(step);
  }
  settling_ = false;
  // afterSettle_ runs after every settle, once the queue is empty or the cap is reached.
  if (afterSettle_) afterSettle_();
}

void PhoneWindow::retire(ViewController* screen) {
  // A null screen is ignored. Timers are stopped before deletion is scheduled, so none fires into
  // a screen about to go.
  if (!screen) return;
  screen->invalidateTimers();
  screen->hide();
  screen->deleteLater();
}

void PhoneWindow::runAction(const std::function<void()>& block) {
  if (context_.store) {
    {
      ActionScope scope(*context_.store);
      block();
    }
    // The save is checked only once the outermost action has closed, so nested runAction calls
    // report once.
    if (!context_.store->inAction()) sayIfNotSaved();
  } else {
    block();
  }
}

// The player learns at once that the game is not being saved (a full disk, a folder gone, a
// read-only file): memory keeps everything, and the save is tried again until it is written.
void PhoneWindow::sayIfNotSaved() {
  const std::string& failure = context_.store->lastError();
  if (failure.empty()) {
    // A success forgets the failure already said, so the same failure coming back later is said
    // again.
    saidSaveFailure_.clear();
    // The save written again at its place (its folder was removed): said once.
    if (ViewController* top = alert_ ? nullptr : topScreen()) {
      // A notice is taken only when no alert is up, so it waits in the store until one can show.
      if (const std::string notice = context_.store->takeNotice(); !notice.empty())
        presentAlert(*top, AlertController(kSaveWrittenAgainTitle, notice).addAction("OK"));
    }
    return;
  }
  if (!saveRetry_) {
    // The retry timer is made at the first failure and owned by the window. It keeps retrying
    // until retrySave succeeds.
    saveRetry_ = new QTimer(this);
    saveRetry_->setInterval(kSaveRetryMs);
    connect(saveRetry_, &QTimer::timeout, this, [this] { retrySave(); });
  }
  if (!saveRetry_->isActive()) saveRetry_->start();
  // Each different failure text is said once. While an alert is up the failure is not remembered,
  // so the next action says it.
  if (failure == saidSaveFailure_ || alert_) return;
  ViewController* top = topScreen();
  if (!top) return;
  presentAlert(*top, AlertController(kSaveFailedTitle, failure).addAction("OK"));
  saidSaveFailure_ = failure;
}

void PhoneWindow::retrySave() {
  // Skipped while an action is open. A failed synchronize leaves the timer running for the next
  // try.
  if (context_.store->inAction()) return;
  if (context_.store->synchronize()) {
    saveRetry_->stop();
    saidSaveFailure_.clear();
    consolePrint("The game is saved again.");
  }
}

void PhoneWindow::layoutScreens() {
  // Only the top screen and the sheets' presenters beneath it are drawn; a tab's screen
  // leaves room for the tab bar.
  for (auto& tab : tabs_)
    if (tab.screen && (stack_.empty() || tab.screen != stack_[0].screen)) tab.screen->hide();
  const QRect tabArea(0, 0, width(), height() - kTabBarHeight);
  bool visible = true;
  // Walks from the top down, showing each screen until the first full-screen entry, then hiding
  // everything beneath it. With root, a pushed A and a sheet B, both B and A show and the root is
  // hidden.
  for (int i = int(stack_.size()) - 1; i >= 0; --i) {
    ViewController* screen = stack_[std::size_t(i)].screen;
    if (!screen) continue;
    const bool pushed = stack_[std::size_t(i)].kind == SegueKind::Push;
    // A pushed screen starts 44 pixels down, below the back button. A tab root leaves the tab
    // bar's height at the bottom.
    screen->setGeometry(pushed                       ? QRect(0, 44, width(), height() - 44)
                        : (i == 0 && !tabs_.empty()) ? tabArea
                                                     : rect());
    screen->setVisible(visible);
    if (visible) screen->lower();
    if (stack_[std::size_t(i)].style == PresentationStyle::FullScreen) visible = false;
  }
  for (auto& entry : stack_)
    if (entry.screen && entry.screen->isVisible()) entry.screen->raise();
  const bool pushedTop = !stack_.empty() && stack_.back().kind == SegueKind::Push;
  backButton_->setVisible(pushedTop);
  backButton_->raise();
  // The tab bar shows only when nothing is presented over the root.
  const bool tabsShown = !tabs_.empty() && stack_.size() == 1;
  tabBar_->setGeometry(0, height() - kTabBarHeight, width(), kTabBarHeight);
  tabBar_->setVisible(tabsShown);
  if (tabsShown) tabBar_->raise();
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const bool selected = i == selectedTab_;
    // Both readable on the bar (at least 4.5:1), the chosen tab in the game's pink.
    tabs_[i].caption->setTextColor(selected ? QColor(214, 0, 75) : QColor(99, 99, 104));
  }
  // The alert stays above everything laid out here.
  if (overlay_) overlay_->raise();
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutScreens();
  // Only the cover follows the new size; the card keeps the place it was given when built.
  if (overlay_) overlay_->setGeometry(rect());
}

void runAsAction(const QWidget* origin, const std::function<void()>& block) {
  if (auto* window = PhoneWindow::forWidget(origin))
    window->runAction(block);
  else
    block();
}

}  // namespace lumora
