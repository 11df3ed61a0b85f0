#pragma once

#include <string>
#include <vector>

#include "world/Move.h"

// Reads the moves of a move file (any root element, one "move" child per
// move, in file order) into `moves`. False when the file cannot be read. A
// frame that lacks one of its poses or boxes is reported, naming the file
// and the move, and left out: the rest of the move still plays.
bool ReadMoveFile(const std::string& path, std::vector<Move>& moves);
