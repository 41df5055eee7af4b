// The demo's commands: each is a small function from one input line to its answer fields, found in one table.
#pragma once

#include <string>
#include <vector>

struct HGMaContext;
struct HGSpContext;
struct HGPtContext;
struct HGPhContext;

// What the commands work with; opened once from the built dictionaries.
struct Engine {
  HGMaContext* analyser = nullptr;
  HGSpContext* checker = nullptr;    // opened for the commands that check text
  std::string profile;               // kspprof.ini of the dictionaries
  HGPtContext* extractor = nullptr;  // opened by the first command that extracts terms
  HGPhContext* search = nullptr;     // opened by the first command that replaces
};

// Closes what the commands opened.
void CloseCommandContexts(Engine& engine);

// One input line (EUC-KR) to the fields of its answer (UTF-8), printed after the input and a tab each.
using CommandFn = std::vector<std::string> (*)(Engine& engine, const std::string& line);

struct Command {
  const char* name;
  const char* help;
  CommandFn run;
};

// Every command, in the order of --help.
const std::vector<Command>& Commands();
