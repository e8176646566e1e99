#include "core/model/ModelBase.h"

#include "host/base/Type.h"

namespace Quorvel::Core {

void ModelBase::Describe(Type<ModelBase>& type)
{
    type.Base<Object>();
}

void ModelBase::OnPropertyChanged(std::string_view name)
{
    // A listener may drop the last reference to the model, which the listeners after it are still handed.
    const std::shared_ptr<Object> keptAlive = weak_from_this().lock();
    PropertyChanged(*this, name);
}

} // namespace Quorvel::Core
