/*
 * Turns task answers into records: TaskInfo field by field, the others mainly through the shared
 * copying helpers.
 */
#include "model/task.h"

#include "config/rows/task.h"
#include "model/from_message.h"
#include "net/messages/task.pb.h"

namespace lantern {

Held<TaskInfo> TaskInfo::From(const protobuf::PBTaskInfo& task) {
    // Written out because the names differ, such as stat and state. configTask is left unset here.
    return Hold(TaskInfo{.tid = task.tid(),
                         .completeNum = task.complete_num(),
                         .maxNum = task.max_num(),
                         .endTime = task.end_time(),
                         .state = task.stat()});
}

void DailyTaskInfo::SetDailyTaskInfo(const protobuf::PBTaskListResponse& answer) {
    // The three fields are assigned, so nothing of the previous answer remains.
    task = Kept(answer.tasks());
    score = answer.score();
    receive = ToList(answer.receive());
}

Held<AchieveTask> AchieveTask::From(const protobuf::PBAchieveTask& task) {
    return NamesakesOf<AchieveTask>(task);
}

}  // namespace lantern
