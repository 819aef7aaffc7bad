#pragma once
#include <stdexcept>
#include <string>

namespace combiplan {
// Error de una operación que el llamador muestra como "ERROR: " + descripción.
class ErrorCombiplan : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
}  // namespace combiplan
