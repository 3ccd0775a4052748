// What a screen reader says without being asked: the text that arrives, the port opening and
// closing, and the end of a send run. The controls themselves are read by the form.
#include "terminal/SorvaneView.h"

#include "platform/language/language.h"
#include "platform/speech/announce.h"
#include "platform/speech/spoken_feed.h"
#include "platform/ui/widgets.h"
#include "res/resource.h"
#include "res/strings.h"

void CSorvaneView::SpeakArrivals() {
    auto* box = qobject_cast<platform::ui::MultiLineEdit*>(m_editReceive.GetSafeHwnd());
    m_pSpokenArrivals =
        new platform::speech::SpokenFeed(box, platform::language::Tr(kSpokenMoreArrived));
    // What the box newly shows, as it shows it: ASCII or hex, once per frame however many
    // arrivals made it.
    connect(box, &platform::ui::MultiLineEdit::TextAppended, m_pSpokenArrivals,
            &platform::speech::SpokenFeed::Append);
}

void CSorvaneView::SayPortState(bool open) {
    if (m_bShuttingDown)
        return; // the port closes with the program: nothing to tell
    // What the user just did: said at once, over whatever is being said.
    platform::speech::Announce(this,
                               platform::language::Tr(open ? kSpokenPortOpen : kSpokenPortClosed)
                                   .arg(platform::language::Isolated(QString::fromUtf8(
                                       m_strDevice.constData(), m_strDevice.size()))),
                               platform::speech::Urgency::Assertive);
}

void CSorvaneView::SayRunEnded() {
    const int sent = m_nSendCount.load();
    platform::speech::Announce(this, platform::language::Tr(kSpokenRunEnded, sent),
                               platform::speech::Urgency::Assertive);
}
