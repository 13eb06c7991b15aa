// The embedded resources travel with this library; nothing here but their anchor.
namespace chart_resources {
int anchor = 0;
}
