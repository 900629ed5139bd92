#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ae::bench {

// Runs `program` with `arguments` to its end, its standard output and error thrown away; its exit status, or
// none when it could not be started or did not exit by itself.
std::optional<int> exitStatusOf(const std::string& program, const std::vector<std::string>& arguments);

} // namespace ae::bench
