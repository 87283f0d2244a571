#pragma once

#include "platform/uikit/Label.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

// The page of the dealer and the property market: the close button beside `headerlabel`, then
// `subLabel` and `totalCashLabel`, and the column the rest goes into.
struct ShopPage {
  kit::DatabasePage page;
  Label* headerlabel = nullptr;
  Label* subLabel = nullptr;
  Label* totalCashLabel = nullptr;
};

inline ShopPage makeShopPage(View* screen) {
  ShopPage shop{kit::makeDatabasePage(screen)};
  shop.headerlabel = shop.page.header;
  shop.headerlabel->setObjectName("headerlabel");
  shop.subLabel = kit::darkLabel(screen, "subLabel", 1);
  shop.subLabel->setFontName(kDemiBold, TextSize::Subhead);
  shop.totalCashLabel = kit::darkLabel(screen, "totalCashLabel", 1);
  shop.totalCashLabel->setFontName(kMedium, TextSize::Footnote);
  shop.page.column->addWidget(shop.subLabel);
  shop.page.column->addWidget(shop.totalCashLabel);
  return shop;
}

}  // namespace lumora
