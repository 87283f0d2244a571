/*
 * Deposits cash into the vault. validateDepositAmount checks each edit of the amount field and
 * keeps the accepted amount in transferMoney and its text in transferText. The button asks for
 * confirmation, and completeDeposit then runs kVaultDepositAction with that text, dismissing on
 * success. The labels are filled once, in viewDidLoad.
 */
#include "life/family/screens/MyVaultViewController.hpp"

#include <QHBoxLayout>

#include "life/family/FamilyActions.hpp"
#include "life/family/Vault.hpp"
#include "money/MoneyText.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextField.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

MyVaultViewController::MyVaultViewController(Game& game) : game_(game) {}

void MyVaultViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = columnLayout(this, Spacing::Margin, Spacing::Loose);
  Button* close = makeCloseButton(this);
  Button* info = makeButton(this, "infoButton");
  info->setSystemImage("info.circle");
  info->setTintColor(toQColor(palette::mutedText));
  info->setFixedSize(36, 36);
  headerLabel = lightLabel(this, "headerLabel", 1);
  headerLabel->setAlignment(Qt::AlignCenter);
  auto* bar = new QHBoxLayout();
  bar->addWidget(close);
  // Stretch factor 1 gives the header all the width between the close and info buttons.
  bar->addWidget(headerLabel, 1);
  bar->addWidget(info);
  outer->addLayout(bar);
  titleLabel = lightLabel(this, "titleLabel", 0);
  titleLabel->setFontName(kDemiBold, TextSize::Title2);
  outer->addWidget(titleLabel);
  textFieldTitleLabel = lightLabel(this, "textFieldTitleLabel", 0);
  textFieldTitleLabel->setFontName(kDemiBold, TextSize::Footnote);
  outer->addWidget(textFieldTitleLabel);
  transferMoneyField = new TextField(this);
  transferMoneyField->setObjectName(QStringLiteral("transferMoneyField"));
  transferMoneyField->setKeyboardType(TextField::KeyboardType::DecimalPad);
  transferMoneyField->setMinimumHeight(40);
  transferMoneyField->setTextColor(toQColor(palette::whiteUI));
  outer->addWidget(transferMoneyField);
  depositAmountLabel = lightLabel(this, "depositAmountLabel", 1);
  depositAmountLabel->setFontName(kDemiBold, TextSize::Title1);
  depositAmountLabel->setTextColor(toQColor(palette::greenPaletteUI));
  depositAmountLabel->setAlignment(Qt::AlignCenter);
  outer->addWidget(depositAmountLabel);
  buySellButton = tileButton(this, "DEPOSIT", toQColor(palette::greenPaletteUI), 48, TextSize::Body);
  buySellButton->setObjectName(QStringLiteral("buySellButton"));
  buySellButton->setTitleColor(palette::blackUI);
  outer->addWidget(buySellButton);
  outer->addStretch(1);

  close->onTap([this] { closeButton(); });
  info->onTap([this] { showVaultInfo(); });
  buySellButton->onTap([this] { confirmDeposit(); });
  transferMoneyField->onEditingChanged = [this] { validateDepositAmount(); };
  // Return only hides the keyboard; returning false leaves the text as typed.
  transferMoneyField->onShouldReturn = [this] {
    endEditing();
    return false;
  };
}

void MyVaultViewController::viewDidLoad() {
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  depositAmountLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The field takes focus on arrival, so the decimal keypad opens without a tap.
  transferMoneyField->becomeFirstResponder();
  buySellButton->setCornerRadius(18);
  textFieldTitleLabel->setTextColor(toQColor(palette::placeholder));
  new TapGestureRecognizer(this, [this] { didTapView(); });
  transferMoneyField->setPlaceholder("0", toQColor(palette::placeholder));
  updateVaultLabels();
}

// Runs only from viewDidLoad, so the cash and vault sentence stays as it was when the screen
// opened.
void MyVaultViewController::updateVaultLabels() {
  depositAmountLabel->setText(fullMoneyText(transferMoney));
  const VaultSentence sentence = vaultSentence(game_.state);
  titleLabel->setAttributedText(
      AttributedString(sentence.cash, face(kDemiBold, TextSize::Title2))
          .append(sentence.middle, face(kDemiBold, TextSize::Footnote, palette::placeholder))
          .append(sentence.vault, face(kDemiBold, TextSize::Small, palette::greenPaletteUI))
          .append(sentence.end, face(kDemiBold, TextSize::Footnote, palette::placeholder)));
  textFieldTitleLabel->setText("Enter an amount to deposit into your vault:");
  headerLabel->setAttributedText(
      AttributedString("VAULT", kerned(kDemiBold, TextSize::Grade, std::nullopt, 3.0)));
}

void MyVaultViewController::validateDepositAmount() {
  const std::string typed = transferMoneyField->textValue();
  const auto refusal = vaultDepositRefusal(game_.state, typed);
  // With no refusal, the typed amount is taken. A refusal marked keepsLastAmount leaves the
  // previous amount, text and label untouched. Any other refusal resets the amount to 0 and clears
  // the text. A refusal is shown in every refused case.
  if (!refusal || !refusal->keepsLastAmount) {
    // typedMoney is dereferenced only when vaultDepositRefusal found nothing to refuse, so that
    // text must parse.
    transferMoney = refusal ? 0.0 : *typedMoney(typed);
    transferText = refusal ? std::string() : typed;
    depositAmountLabel->setText(fullMoneyText(transferMoney / 10.0));
  }
  if (refusal) present(noticeAlert(refusal->title, refusal->message));
}

void MyVaultViewController::confirmDeposit() {
  // An amount above the cash on hand stops here with no alert; zero passes this check.
  if (transferMoney > game_.state.totalCashAvailable) return;
  present(AlertController("⚠️ CONFIRM DEPOSIT ⚠️", vaultConfirmationMessage(transferMoney))
              .addAction("✅ Confirm", AlertActionStyle::Default, [this] { completeDeposit(); })
              .addAction("❌ Cancel"));
}

void MyVaultViewController::completeDeposit() {
  // The text from the last accepted edit is sent, not the stored number.
  const ActionOutcome outcome = runAction(game_, kVaultDepositAction, transferText, this);
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  // The screen closes only on success; a refused deposit leaves the amount in place for another
  // try.
  dismiss();
}

void MyVaultViewController::showVaultInfo() {
  present(noticeAlert("🧐 Vault 🧐", vaultInfoMessage()));
}

void MyVaultViewController::closeButton() {
  dismiss();
}

void MyVaultViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
