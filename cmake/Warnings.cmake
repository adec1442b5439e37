# Warnings and floating-point rules for every target of the project. No fused multiply-add and
# no fast-math: the formulas must give the same bits on every machine.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
# Designated initializers name only the members that differ from their defaults, on purpose.
add_compile_options(-Wno-missing-field-initializers)

# Default visibility stays: component libraries export their factory and the shared platform
# library its classes.
function(project_target_defaults target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
