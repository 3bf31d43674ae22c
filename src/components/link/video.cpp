/*
 * Emits a video component's markup: the shared link-icon box line, a transparent Flash embed whose
 * source is the row's Movie column, and a closing div.
 */
#include "components/link/video.h"
#include "components/link/video_form.h"

#include "components/link/link_icons.h"
#include "components/platform_hosts.h"
#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"

namespace vitrine::video {
using namespace Qt::StringLiterals;

// Defined before kTemplate, so it is constructed before the template that splices it into
// pluginspage.
const QString kFlashPlayerDownload = hosts::kFlashPlayerHost + u"/go/getflashplayer"_s;

// The player's width and height attributes carry the unit "px" after the number.
const QString kTemplate =
    link_icons::kBoxLine + u"\r\n"
    u"<embed wmode=\"transparent\" allowscriptaccess=\"never\" flashvars=\"scene=taobao_shop\" width=\"宽度px\" "
        u"height=\"高度px\" pluginspage=\""_s + kFlashPlayerDownload + u"\" quality=\"high\" src=\"视频\" "
        u"type=\"application/x-shockwave-flash\">\r\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // Built on the first call and reused; only 视频 is replaced, from the Movie column.
    static const link_icons::RowForm form(kTemplateGbk, 2, {{u"视频", Movie, 1}});
    form.write(ctx);
}

// New videos start at 350 × 240.
const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Video,
        .newSize = {350, 240},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::video
