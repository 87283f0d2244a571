/*
 * Builds the royalty payout row's card and labels through the shared payment-row layout, naming
 * the amount label royaltiesPaidLabel.
 */
#include "money/screens/RoyaltyDetailTableViewCell.hpp"

#include "money/screens/RoyaltyReportPage.hpp"

namespace lumora {

RoyaltyDetailTableViewCell::RoyaltyDetailTableViewCell(QWidget* parent) : TableViewCell(parent) {
  makePaymentRow(this, titleLabel, subTitleLabel, royaltiesPaidLabel, "royaltiesPaidLabel", mainView);
}

}  // namespace lumora
