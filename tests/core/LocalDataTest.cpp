#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Text.h"
#include "core/codecs/ValueSerializer.h"
#include "core/store/LocalFile.h"
#include "tests/core/support/CoreTest.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

struct Store : testing::CoreTest {
    /// Gives the child's wait status.
    static int InAnotherProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    LocalData& store = LocalData::instance();
};

TEST_F(Store, KeepsKindsAcrossProcesses) {
    const List scalars{1, int64_t{1}, 1.0f, 1.0, true, "1", "", nullptr};
    InAnotherProcess([&] {
        store.SetData("k", MakeTable({{7, std::make_shared<List>(scalars)}, {"b", MakeBytes({0, 255})}}));
    });
    const TablePtr table = store.GetData("k").AsTable();
    EXPECT_TRUE(*table->Get(7).AsList() == scalars);
    EXPECT_EQ(*table->Get("b").AsBytes(), (ByteArray{0, 255}));
}

TEST_F(Store, AKillOrAFailureDuringAWriteKeepsTheOldValue) {
    store.SetData("k", "old");
    for (const bool isKilled : {true, false}) {
        // Passing the limit on file sizes raises a signal in mid-write, or fails the write when that is ignored.
        const int status = InAnotherProcess([&] {
            const rlimit fileSize{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            std::signal(SIGXFSZ, isKilled ? +[](int) { raise(SIGKILL); } : SIG_IGN);
            store.SetData("k", std::string(100'000, 'x'));
        });
        EXPECT_EQ(WIFSIGNALED(status), isKilled);
        EXPECT_TRUE(store.GetData("k") == "old");
    }

    const ListPtr cycle = MakeList();
    cycle->push_back(cycle);
    for (const Value& unstorable : List{Callback([] {}), &store, cycle}) {
        console.clear();
        store.SetData("k", unstorable);
        EXPECT_THAT(console, ElementsAre(StartsWith("key=k 本地持久化数据写入异常：")));
    }
    cycle->clear();
    store.SetData("k", nullptr);
    EXPECT_TRUE(store.GetData("k") == "old");
    EXPECT_EQ(Directory::GetFiles(Storage().Path("local")).size(), 1);
}

TEST_F(Store, ADamagedFileIsReportedOnceAndDeleted) {
    const ByteArray whole = ValueSerializer::Serialize(MakeTable({{"a", MakeList({1.5, "text"})}}));
    for (size_t length = 0; length < whole.size(); ++length) {
        Storage().Write("local/k.bin", AsText(whole).substr(0, length));
        EXPECT_TRUE(store.Judge("k"));
        EXPECT_TRUE(store.GetData("k").IsAbsent());
        EXPECT_FALSE(store.Judge("k"));
        EXPECT_TRUE(store.GetData("k").IsAbsent());
        EXPECT_EQ(console.size(), length + 1);
    }
}

TEST_F(Store, IsInertUntilOpenedAndWorksAgainAfterClearAll) {
    LocalData closed;
    closed.SetData("k", 1);
    EXPECT_FALSE(Storage().Has("local"));
    store.SetData("k", 1);
    closed.ClearAll();
    EXPECT_FALSE(closed.Judge("k"));
    EXPECT_TRUE(store.Judge("k"));

    store.ClearAll();
    EXPECT_TRUE(store.GetData("k").IsAbsent());
    store.SetData("k", 2);
    EXPECT_EQ(store.GetData("k").AsInt32(), 2);
    store.RemoveKey("k");
    EXPECT_FALSE(store.Judge("k"));
}

TEST(LocalFileText, AScrambledTextComesBackWithItsKey) {
    EXPECT_EQ(LocalFile::TextEncrypt("abc", "\x01\x02"), u"``b");
    EXPECT_EQ(LocalFile::TextEncrypt("abc", ""), u"abc");
    const std::string text = "存档 😀 ok";
    const std::u16string scrambled = LocalFile::TextEncrypt(text, "k8Hs2mQz");
    EXPECT_NE(scrambled, ToUtf16(text));
    EXPECT_EQ(LocalFile::TextDecrypt(scrambled, "k8Hs2mQz"), text);
}

}  // namespace
}  // namespace zorva
