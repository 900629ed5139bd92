#include "JsonDocument.h"

namespace ae {

namespace {

// Empties `value`, its innermost values first, so that each array or object is empty when it is destroyed.
void freeInnermostFirst(OrderedJson& value) {
    if (value.is_array()) {
        OrderedJson::array_t& array = value.get_ref<OrderedJson::array_t&>();
        while (!array.empty()) {
            freeInnermostFirst(array.back());
            array.pop_back();
        }
    } else if (value.is_object()) {
        OrderedJson::object_t& object = value.get_ref<OrderedJson::object_t&>();
        while (!object.empty()) {
            freeInnermostFirst(object.back().second);
            object.pop_back();
        }
    }
}

} // namespace

JsonDocument::~JsonDocument() {
    freeInnermostFirst(json_);
}

void JsonDocument::clear() {
    freeInnermostFirst(json_);
    json_ = nullptr;
}

} // namespace ae
