// SPDX-License-Identifier: MIT
// A linked write of a coupled box: the flag is set while the box is written, so that the box's Change
// handler derives the boxes coupled to it, and cleared afterwards on every path.
#pragma once

class LinkedWrite {
 public:
  explicit LinkedWrite(bool& flag) : flag_(flag) { flag_ = true; }
  ~LinkedWrite() { flag_ = false; }
  LinkedWrite(const LinkedWrite&) = delete;
  LinkedWrite& operator=(const LinkedWrite&) = delete;

 private:
  bool& flag_;
};
