#pragma once

#include "cli/EntryText.h"

namespace ae {

// A JSON document that frees its values from the innermost outwards, which needs no memory. nlohmann's own
// destructor first moves the elements of each array and object into a new list; a command that has run out of
// memory and unwinds could not get one, and a destructor that throws ends the program. For documents of a few
// levels, such as those of export and import: the freeing recurses once a level.
class JsonDocument {
public:
    JsonDocument() = default;
    explicit JsonDocument(OrderedJson json) : json_(std::move(json)) {}
    JsonDocument(JsonDocument&& other) noexcept = default;
    JsonDocument& operator=(JsonDocument&&) = delete;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    OrderedJson& json() { return json_; }
    const OrderedJson& json() const { return json_; }
    // Frees the values as the destructor does, and leaves null.
    void clear();

private:
    OrderedJson json_;
};

} // namespace ae
