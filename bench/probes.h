#pragma once

// What the bank layer did during a measured action, counted at the engine's
// entry points (the benchmark is linked with --wrap for them): how many
// connections were opened, and how many statements changed rows in their own
// automatic transaction, each of which ends in a commit that syncs the file.
struct EngineCounts
{
    long opens = 0;
    long commits = 0;
};

EngineCounts engineCounts();
