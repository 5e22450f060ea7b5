#include "sandbox/SandboxInstaller.h"

#include "Core/Analytics/DialogsAnalyticManager.h"
#include "Core/Analytics/GeneralAnalyticParamsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/BankOffers/BankAnalyticManager.h"
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"
#include "Game/BankOffers/Generator/BankOffersGenerator.h"
#include "Game/BankOffers/Generator/CurrencyConverts.h"
#include "Game/BankOffers/Views/BankOfferItemView.h"
#include "Game/Boot/Bindings.h"

namespace Fernhollow {

void SandboxInstaller::InstallBindings(DiContainer& container) {
    BindInterfacesAndSelfTo<GeneralAnalyticParamsManager, BankAnalyticManager, DialogsAnalyticManager>(container);
    BindInterfacesAndSelfTo<DailyDealsManager, CurrencyConverts, BankOffersGenerator>(container);
    container.BindFactory<BankOfferItemView::Pool>(PoolSource{_offerViewTemplate, GetObject()});
}

DESCRIBE(SandboxInstaller) {
    type.Field("_offerViewTemplate", &SandboxInstaller::_offerViewTemplate);
}

}  // namespace Fernhollow
