/*
 * Holds the session's tasks in three forms: story tasks as TaskInfo records, daily tasks as the
 * server's own messages, and achievements as AchieveTask records.
 */
#pragma once

#include "model/record.h"

namespace protobuf {
class PBAchieveTask;
class PBTaskInfo;
class PBTaskListResponse;
}  // namespace protobuf

namespace lantern {

// Only declared here; code that reads through configTask needs the row's own header.
struct ConfigTask;

namespace TaskState {
// A plain int enum, so that its values compare with the int `state` without a cast: running is 0
// and finished 1.
enum : int { running, finished /* its reward waits */ };
}

struct TaskInfo {
    int tid = 0;
    int64_t completeNum = 0;
    int64_t maxNum = 0;
    int64_t endTime = 0;
    int state = 0;
    Held<const ConfigTask> configTask;  ///< set by the answers about story tasks only

    static Held<TaskInfo> From(const protobuf::PBTaskInfo& task);
};
BOOST_DESCRIBE_STRUCT(TaskInfo, (), (tid, completeNum, maxNum, endTime, state, configTask))

/// The story tasks.
struct AllTaskInfo {
    HeldMap<int, TaskInfo> normalTaskInfo;
};
BOOST_DESCRIBE_STRUCT(AllTaskInfo, (), (normalTaskInfo))

struct DailyTaskInfo {
    // Holds messages, not TaskInfo records, so the fields here go by the wire's names.
    HeldList<protobuf::PBTaskInfo> task;
    int score = 0;
    List<int> receive;

    void SetDailyTaskInfo(const protobuf::PBTaskListResponse& answer);
};
BOOST_DESCRIBE_STRUCT(DailyTaskInfo, (), (task, score, receive))

struct AchieveTask {
    int cfg = 0;
    int last = 0;
    List<int> param;

    static Held<AchieveTask> From(const protobuf::PBAchieveTask& task);
};
BOOST_DESCRIBE_STRUCT(AchieveTask, (), (cfg, last, param))

}  // namespace lantern
