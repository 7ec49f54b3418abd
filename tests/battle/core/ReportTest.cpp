#include <gtest/gtest.h>

#include "battle/core/HeroAttributeManager.h"
#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/core/report/Bytes.h"
#include "battle/core/report/VerifyData.h"
#include "core/json/JSONNode.h"
#include "tests/battle/support/Battlefield.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::battle::testing {
namespace {

ByteArray FromHex(std::string_view text) {
    const std::string digits = ReplaceAll(text, " ", "");
    ByteArray bytes;
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

// Written by hand from the layout in docs/battle.md.
const ByteArray Sample = FromHex(
    "0000000000000102 0001 0003 00000005 3323313138"           // Battle 258, won, score "3#118".
    "fffffffe 01"                                              // Seed -2, from the module.
    "00000014 0001 00000065 0002 0001 000004e2 0063 0000000a"  // Hero 101: attack 12.5, discount 10.
    "00000007 00000008 00000003 312e30"                        // Versions 7, 8, "1.0".
    "00000001 0000006f 8000000000000001 00000002"              // Level 1, 111 frames, checksum, two operations.
    "0000001d 0003 0000000a 00000001 34 0003 0002 00000065 0001 00000032 00000064"  // A placement.
    "0000000e 0005 0000000b 00000004 32303035");                                    // The removal of 2005.

TEST(Report, ReadsAndWritesItsLayout) {
    VerifyList report;
    report.Deserialize(Sample);
    EXPECT_EQ(std::tuple(report.battleId, report.resultType, report.randomSeek, report.isILRun),
              std::tuple(258, 1, -2, true));
    EXPECT_EQ(std::tuple(report.scoreType, report.persistInTime), std::tuple(3, Fix64(118)));
    EXPECT_EQ(std::tuple(report.basedata_id, report.dll_version_id, report.game_version), std::tuple(7, 8, "1.0"));
    EXPECT_EQ(std::tuple(report.levelId, report.maxFrame, report.checksum), std::tuple(1, 111, INT64_MIN + 1));
    EXPECT_EQ(report.attributes.At(101).At(1), Fix64(12.5));
    EXPECT_EQ(report.attributes.At(101).At(99), 10);
    ASSERT_EQ(report.list.size(), 2u);
    const auto& placed = dynamic_cast<const CreatePlant&>(*report.list[0]);
    EXPECT_EQ(std::tuple(placed.currentFrame, placed.guid, placed.gridX, placed.gridY, placed.baseId, placed.teamType,
                         placed.useCount, placed.hasCount),
              std::tuple(10, 4, 3, 2, 101, 1, 50, 100));
    EXPECT_EQ(std::tuple(report.list[1]->type, report.list[1]->guid), std::tuple(ClientReportActionType::Remove, 2005));

    report.persistInTime = Fix64(118.75);
    EXPECT_EQ(report.Serialize(), Sample);
    report.scoreType = CopyZonesScoreType::BOSS_BLOOD_LOSS;
    report.bossBloodLoss = Fix64(-0.5);
    EXPECT_TRUE(Contains(AsText(report.Serialize()), "2#-1"));
    report.scoreType = 4;
    EXPECT_EQ(report.Serialize().size(), Sample.size() - 9) << "no score text";
}

ByteArray WithInt(ByteArray bytes, size_t offset, int32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    return bytes;
}

bool Reads(const ByteArray& bytes) {
    try {
        VerifyList().Deserialize(bytes);
        return true;
    } catch (const Error&) {
        return false;
    }
}

TEST(Report, AnyPrefixAndAnyForgedLengthReadsOrThrowsInLittleMemory) {
    const auto memoryFor = [](const ByteArray& bytes) {
        const zorva::testing::AllocationCounter allocations(zorva::testing::AllocationCounter::Expects::Some);
        Reads(bytes);
        return allocations.Size();
    };
    constexpr size_t littleMemory = 256 * 1024;
    for (size_t size = 0; size < Sample.size(); ++size) {
        EXPECT_LT(memoryFor(ByteArray(Sample.begin(), Sample.begin() + size)), littleMemory) << size;
    }
    for (size_t offset = 0; offset + 4 <= Sample.size(); ++offset) {
        for (const int32_t length : {-1, 0, INT32_MAX}) {
            EXPECT_LT(memoryFor(WithInt(Sample, offset, length)), littleMemory) << length << " at " << offset;
        }
    }
    // The score text, embattle block, version, first operation and its guid text.
    for (const size_t offset : {12, 26, 58, 85, 95}) {
        EXPECT_FALSE(Reads(WithInt(Sample, offset, -1))) << offset;
        EXPECT_FALSE(Reads(WithInt(Sample, offset, INT32_MAX))) << offset;
    }
    constexpr size_t operationCount = 81;
    EXPECT_TRUE(Reads(WithInt(Sample, operationCount, -1))) << "no operations, and the rest is ignored";
    EXPECT_FALSE(Reads({}));
}

TEST(Report, MissingOperationsSetTheBytesError) {
    FieldHost host;
    BattleContext context(host.environment);
    const BattleScope scope(context);
    TDBattleData& battle = *New<TDBattleData>();
    EXPECT_THROW(battle.Deserialize(WithInt(Sample, 81, INT32_MAX)), FormatError);
    EXPECT_EQ(battle.ErrorCode, ResultCode::Result_BytesError);
    EXPECT_EQ(host.LogLines("操作指令byte长度为0").size(), 1u);
}

TEST(Report, ARecordReadiedForTheNextBattleKeepsAnEmptiedJsonListAndNoneItNeverMade) {
    VerifyData fresh;
    fresh.Dispose();
    EXPECT_EQ(fresh.GetJsonObject(), nullptr);

    VerifyData used;
    used.AddFailInfo("-1", "0", 5, "1", "0", 9);
    used.killCount = 3;
    used.verifyList.checksum = 7;
    ASSERT_EQ(Require(used.GetJsonObject()).size(), 4u);
    used.Dispose();
    EXPECT_THAT(Require(used.GetJsonObject()), IsEmpty());
    EXPECT_EQ(used.killCount, 0);
    EXPECT_EQ(used.verifyList.checksum, 0);
}

TEST(Bytes, ReadsZerosUpToTwiceItsData) {
    const ByteArray data = FromHex("02 ff 61 ff 00 00 00 00 00 07");
    Bytes reader = Bytes::ReaderOf(data);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadSByte(), -1);
    EXPECT_EQ(reader.ReadString(2), "a\uFFFD");
    reader.position = 9;
    EXPECT_EQ(reader.ReadLong(), 0x0700000000000000);
    reader.position = 18;
    EXPECT_THROW(reader.ReadInt(), IndexError);
    EXPECT_EQ(reader.ReadShort(), 0) << "a failed read does not move";
    EXPECT_EQ(Bytes::ReaderOf(ByteSpan()).Length(), 16);
    EXPECT_THROW(Bytes().ReadByte(), IndexError);
}

TEST(Bytes, WritesBigEndianAndGrowsPastTheEnd) {
    Bytes writer;
    writer.WriteFloat(1.5f);
    writer.WriteDouble(-2);
    EXPECT_EQ(writer.Length(), 16);
    writer.WriteInt(-2);
    EXPECT_EQ(writer.Length(), 32);
    writer.WriteString("é");
    EXPECT_EQ(writer.Written(), FromHex("3fc00000 c000000000000000 fffffffe c3a9"));
    writer.position = 0;
    EXPECT_EQ(writer.ReadFloat(), 1.5f);
    EXPECT_EQ(writer.ReadDoubld(), -2);
}

TEST(HeroAttributes, TheEmbattleBlockRoundsDown) {
    for (const auto& [outside, written] : {std::pair(13, 12), {25, 25}, {1250, 1250}}) {
        const ByteArray block =
            AttributeWriteCmd::Write({{7, {{1, AttributeWriteCmd::FromOutside(1, Fix64(outside))}}}});
        EXPECT_EQ(block, WithInt(FromHex("0001 00000007 0001 0001 00000000"), 10, written));
    }
    EXPECT_TRUE(AttributeWriteCmd::Deserialize({}).empty());
}

TEST(HeroAttributes, BytesJsonAndTablesGiveTheSameHeroes) {
    const JSONNode json = JSON::Parse(R"({"101": {"1": "1250", "3": 40000, "99": "10"}})");
    const ByteArray bytes = AttributeWriteCmd::WriteReportData(json);
    EXPECT_EQ(bytes, FromHex("00000001 00000065 00000001 000004e2 00000002 00000001 00000003 00009c40"
                             "00000004 00000001 00000005 00000001 00000063 0000000a"));
    EXPECT_TRUE(AttributeWriteCmd::WriteReportData(JSONNode()).empty());
    EXPECT_THROW(AttributeWriteCmd::WriteReportData(JSON::Parse(R"({"1": {"1": "1.5"}})")), FormatError);

    FieldHost host;
    TestBattle battle(host.Level(1), 1, {{.id = 105}, {.id = 101, .attack = 1250, .hp = 40000, .discount = 10}});
    EXPECT_EQ(*battle.facade.GetEmbattlePlantIds(), (List{101, 105})) << "a script's heroes go by id";
    const auto scope = battle.Scope();
    const AttributeTable fromTable = *battle.Data().GetHeroAttribue(101);
    battle.Data().GetHeroData(MakeBytes(bytes));
    HeroAttributeTable fromJson;
    HeroAttributeManager::ParseByJson(json, fromJson);
    for (const AttributeTable& hero : {fromTable, *battle.Data().GetHeroAttribue(101), fromJson.At(101)}) {
        EXPECT_EQ(std::tuple(hero.At(1), hero.At(3), hero.At(99)), std::tuple(Fix64(12.5), Fix64(400), Fix64(10)));
    }
    EXPECT_EQ(battle.Data().GetHeroAttribue(105), nullptr);
    EXPECT_THROW(battle.Data().GetHeroData(MakeTable({{"101", MakeTable({{"1", 5}})}})), KeyError);
}

}  // namespace
}  // namespace zorva::battle::testing
