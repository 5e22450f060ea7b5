/*
 * Describes ranges of `int` and `float` to reflection through one shared template, so both have
 * the same field names and order.
 */
#include "RangeUtils/PointRange.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

template <class T>
void DescribePoints(TypeBuilder<PointRange<T>>& type) {
    type.Field("MinPoint", &PointRange<T>::MinPoint).Field("MaxPoint", &PointRange<T>::MaxPoint);
}

}  // namespace

DESCRIBE(PointRange<int>) {
    DescribePoints(type);
}

DESCRIBE(PointRange<float>) {
    DescribePoints(type);
}

}  // namespace Fernhollow
