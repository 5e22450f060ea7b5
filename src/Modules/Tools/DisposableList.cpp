#include "Modules/Tools/DisposableList.h"

namespace Fernhollow {

void DisposableList::Clear() {
    // By index, since an entry may add another as it goes.
    for (size_t i = 0; i < _disposables.size(); ++i) _disposables[i]->Dispose();
    _disposables.clear();
}

}  // namespace Fernhollow
