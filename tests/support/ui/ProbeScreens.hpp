/*
 * A test screen that appends each life-cycle call to a journal shared with the test, so a test can
 * check the order in which screens load, appear, disappear and prepare segues. Its button's tap
 * calls onAction when one is set.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora::testing {

// A screen that writes its life-cycle calls to a shared journal ("Home.viewDidLoad"),
// with one button ("actionButton") whose tap runs `onAction`.
class ProbeViewController : public ViewController {
 public:
  explicit ProbeViewController(std::vector<std::string>& journal) : journal_(journal) {}

  void loadView() override {
    actionButton = outlet(new Button("Go", this), "actionButton");
    actionButton->setGeometry(20, 100, 200, 44);
    titleLabel = outlet(new Label("Probe", this), "titleLabel");
    titleLabel->setGeometry(20, 40, 300, 30);
    // The lambda reads onAction at tap time, so a handler set after the view loads still runs.
    actionButton->onTap([this] {
      if (onAction) onAction(*this);
    });
  }
  void viewDidLoad() override { log("viewDidLoad"); }
  void viewWillAppear() override { log("viewWillAppear"); }
  void viewDidAppear() override { log("viewDidAppear"); }
  void viewWillDisappear() override { log("viewWillDisappear"); }
  void viewDidDisappear() override { log("viewDidDisappear"); }
  void prepareForSegue(const Segue& segue) override {
    // Records whether the destination's view was already loaded when the segue was prepared, e.g.
    // "prepareForSegue:show:unloaded".
    log("prepareForSegue:" + segue.identifier + ":" +
        (segue.destination->isViewLoaded() ? "loaded" : "unloaded"));
  }
  // Each entry is prefixed with className(), so several probes sharing one journal can be told
  // apart.
  void log(const std::string& what) { journal_.push_back(className() + "." + what); }

  std::function<void(ProbeViewController&)> onAction;
  Button* actionButton = nullptr;
  Label* titleLabel = nullptr;

 private:
  // Held by reference, so the journal must outlive the probe.
  std::vector<std::string>& journal_;
};

}  // namespace lumora::testing
