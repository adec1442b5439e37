// SPDX-License-Identifier: MIT
// What the host-quote tests of every family share: grades that would widen a query or end its text were
// they pasted into it, the roads as named test parameters, and what a grade that finds no group leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/forms/TestServices.h"

namespace hostquotes {

inline const std::string Widening = "TC20' OR '1'='1";
inline const std::string Unpaired = "O'Neil";
inline const std::string Empty = "' OR ''='";

struct Road {
  const char* name;
  int16_t formula;
  std::string grade;
  int menuCode = 0;  // the menu path: the kind of work the user then chooses; 0: the calculator directly
};

inline void PrintTo(const Road& road, std::ostream* out) {
  *out << road.name;
}

inline std::string roadName(const ::testing::TestParamInfo<Road>& info) {
  return info.param.name;
}

// The grade's one message ("No material group found for grade" and the grade as the host gave it), and
// the program ended.
inline void expectNoGroupFound(const forms::TestServices& services, const std::string& notFound,
                               const std::string& grade) {
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, notFound + " " + grade);
  EXPECT_TRUE(services.ended());
}

}  // namespace hostquotes
