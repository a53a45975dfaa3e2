#include "screens/NameValidator.h"

#include "storage/RecordName.h"

QValidator::State TNameValidator::validate(QString& input, int&) const
{
    return CanStoreName(input) ? Acceptable : Invalid;
}
