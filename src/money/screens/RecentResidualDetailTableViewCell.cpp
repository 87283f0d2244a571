/*
 * Builds the residual payment row's card and labels through the shared payment-row layout, naming
 * the amount label residualsPaidLabel.
 */
#include "money/screens/RecentResidualDetailTableViewCell.hpp"

#include "money/screens/RoyaltyReportPage.hpp"

namespace lumora {

RecentResidualDetailTableViewCell::RecentResidualDetailTableViewCell(QWidget* parent)
    : TableViewCell(parent) {
  makePaymentRow(this, titleLabel, subTitleLabel, residualsPaidLabel, "residualsPaidLabel", mainView);
}

}  // namespace lumora
