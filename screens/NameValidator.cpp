#include "screens/NameValidator.h"

#include "storage/RecordName.h"

namespace tavrix::screens {

QValidator::State TNameValidator::validate(QString& input, int&) const
{
    return storage::CanStoreName(input) ? Acceptable : Invalid;
}

}  // namespace tavrix::screens
