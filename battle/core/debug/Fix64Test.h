#pragma once

/// Self-tests of the fixed-point math. They write their results to the battle log's normal channel, for comparing two
/// machines or builds, and so need a battle's scope.
namespace zorva::battle::Fix64Test {

/// Cases 1 to 23; any other number does nothing.
void SelectCase(int testCase);
/// The tangent from 0 to pi in steps of 0.01; the end of case 1.
void TestFix64Tan();
void TestFixVector2Fucntion();
/// Writes one trace point of each length.
void ImportFSPDebugger();

}  // namespace zorva::battle::Fix64Test
